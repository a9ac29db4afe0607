/*
 * Serializes and averages two things: a single table of values by bin, and a keyed set of such
 * tables. Each object writes itself through the marshal helpers and reads itself back according to
 * the stream format version, so every read must follow the order of its write. Averaging first
 * checks that the other object has the same class, comparing both the type tag and the dynamic
 * type. It then sums the values bin by bin, and the set passes each keyed table on to the
 * single-table averaging.
 */
#include "kdr/kdr_distribution.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The other object as class T, when its tag is T's.
template <class T>
const T& same_class(const KDR_Object& other, const char* error)
{
  // Both checks must pass: a subclass passes the cast but carries its own tag, and a matching tag
  // alone does not prove the dynamic type.
  const T* same = dynamic_cast<const T*>(&other);
  if (other.type_tag() != T::class_type_tag() || same == nullptr)
    throw std::invalid_argument(error);
  return *same;
}

} // namespace

std::string KDR_Distribution::class_type_tag()
{
  return "dist";
}

bool KDR_Distribution::marshal(ACE_OutputCDR& out) const
{
  return marshal_map(out, histogram);
}

bool KDR_Distribution::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  if (version < 12)
    throw std::invalid_argument("KDR_Distribution::demarshal()");
  demarshal_assigned(in, histogram, version);
  // Version 12 wrote one more word after the bins, which nothing uses.
  if (version < 13) {
    // Read only to move the stream past the word; its value is thrown away.
    unsigned dropped = 0;
    demarshal_item(in, dropped, version);
  }
  return in.good_bit();
}

void KDR_Distribution::add_to_average(const KDR_Object& other, const bool& first)
{
  const char* const error = "KDR_Distribution::add_to_average()";
  const KDR_Distribution& d = same_class<KDR_Distribution>(other, error);
  if (first || histogram.empty()) {
    histogram = d.histogram;
    return;
  }
  const auto same_bin = [](const auto& a, const auto& b) { return a.first == b.first; };
  // The four-iterator std::equal also compares lengths, so both maps must hold exactly the same
  // keys. Example: {1:2, 3:4} averaged with {1:1, 3:1} becomes {1:3, 3:5}, while averaging with
  // {1:1} throws.
  if (!std::equal(histogram.begin(), histogram.end(), d.histogram.begin(), d.histogram.end(), same_bin))
    throw std::invalid_argument(error);
  for (const auto& bin : d.histogram)
    histogram[bin.first] += bin.second;
}

std::string KDR_Distributions::class_type_tag()
{
  return "dists";
}

bool KDR_Distributions::marshal(ACE_OutputCDR& out) const
{
  marshal_map(out, distributions);
  return marshal_string(out, file_name);
}

bool KDR_Distributions::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_assigned(in, distributions, version);
  // Streams of version 8 and below carry no file name, so file_name keeps whatever it held before.
  if (version > 8)
    demarshal_string(in, file_name);
  return in.good_bit();
}

std::string KDR_Distributions::name() const
{
  return file_name.empty() ? KDR_Object::name() : file_name;
}

void KDR_Distributions::set_name(const std::string& n)
{
  file_name = Convert::strip_extension(n) + "." + type_tag();
}

void KDR_Distributions::add_to_average(const KDR_Object& other, const bool& first)
{
  const KDR_Distributions& d = same_class<KDR_Distributions>(other, "KDR_Distributions::add_to_average()");
  // operator[] makes an empty distribution for a new key, which then takes a copy of the other's
  // table through its empty-histogram case.
  for (const auto& entry : d.distributions)
    distributions[entry.first].add_to_average(entry.second, first);
}
