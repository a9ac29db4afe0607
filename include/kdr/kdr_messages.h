#ifndef KDR_MESSAGES_H
#define KDR_MESSAGES_H

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <ace/CDR_Stream.h>

#include <map>
#include <string>
#include <type_traits>

// A control message: an object of format version 50 without a text form. This base
// carries nothing and writes an empty body; its type_tag stays pure.
class KDR_MSG_Base : public KDR_Object
{
public:
  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  unsigned version() const override { return 50; }
};

template <class T>
struct is_map : std::false_type {};
template <class K, class V>
struct is_map<std::map<K, V>> : std::true_type {};

// A message carrying one value, its payload. The body is exactly the payload's form
// in the marshal template family; the format version reaches the payload's reader
// (only a configuration payload, framed, depends on it).
template <class T>
class KDR_MSG_Scalar_Base : public KDR_MSG_Base
{
public:
  using payload_type = T;

  KDR_MSG_Scalar_Base() : payload_() {}
  explicit KDR_MSG_Scalar_Base(const T& value) : payload_(value) {}

  bool marshal(ACE_OutputCDR& out) const override
  {
    marshal_item(out, payload_);
    return out.good_bit();
  }

  // A map payload whose count the stream cannot supply is refused before the map
  // changes, as vectors are.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool&) override
  {
    if constexpr (is_map<T>::value)
      demarshal_map(in, payload_, version, true);
    else
      demarshal_item(in, payload_, version);
    return in.good_bit();
  }

  virtual T value() const { return payload_; }
  virtual T& value_ref() { return payload_; }
  virtual void set_value(const T& value) { payload_ = value; }

protected:
  T payload_;
};

// The glue between the two bases and a concrete message: a message class derives
// from KDR_MSG_Empty<Class> or KDR_MSG_Scalar<Class, T> and declares only its
// class_type_tag (and, where it has one, its own default payload).
template <class Derived>
using KDR_MSG_Empty = KDR_Object_Impl<Derived, KDR_MSG_Base>;

template <class Derived, class T>
class KDR_MSG_Scalar : public KDR_Object_Impl<Derived, KDR_MSG_Scalar_Base<T>>
{
public:
  using KDR_Object_Impl<Derived, KDR_MSG_Scalar_Base<T>>::KDR_Object_Impl;
};

#endif
