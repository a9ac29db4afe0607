#ifndef UTILS_INTERVALS_H
#define UTILS_INTERVALS_H

// Value ranges carried inside records. They are not objects: no tag, no version and
// no framing; a range is its two bounds, a range list a count and its ranges.

#include "kdr/kdr_marshal_demarshal.h"

#include <ace/CDR_Stream.h>

#include <type_traits>
#include <vector>

// One range. The two-value constructor never leaves the upper bound below the lower
// one; a range read from a stream keeps its bounds as stored.
template <class T>
class Intrvl final
{
public:
  Intrvl() = default;
  Intrvl(const T& lower, const T& upper) : lower_(lower), upper_(lower < upper ? upper : lower) {}

  T lower() const { return lower_; }
  T upper() const { return upper_; }

  virtual bool marshal(ACE_OutputCDR& out) const
  {
    marshal_item(out, lower_);
    return marshal_item(out, upper_);
  }
  virtual bool demarshal(ACE_InputCDR& in)
  {
    demarshal_item(in, lower_, 0);
    return demarshal_item(in, upper_, 0);
  }

private:
  T lower_{};
  T upper_{};
};

template <class T>
bool marshal_item(ACE_OutputCDR& out, const Intrvl<T>& r)
{
  return r.marshal(out);
}

template <class T>
bool demarshal_item(ACE_InputCDR& in, Intrvl<T>& r, const unsigned&)
{
  return r.demarshal(in);
}

template <class T>
struct min_wire_size<Intrvl<T>> : std::integral_constant<size_t, 8> {};

// A list of ranges in the order they were added or read.
template <class T>
class Intervals
{
public:
  void clear() { ranges.clear(); }

  virtual bool marshal(ACE_OutputCDR& out) const { return marshal_vector(out, ranges); }
  // Ranges already held are read in place; a count the stream cannot supply leaves
  // the list unchanged.
  virtual bool demarshal(ACE_InputCDR& in)
  {
    demarshal_resized(in, ranges, false, 0);
    return in.good_bit();
  }

  std::vector<Intrvl<T>> ranges;
};

#endif
