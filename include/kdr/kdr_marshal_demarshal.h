#ifndef KDR_MARSHAL_DEMARSHAL_H
#define KDR_MARSHAL_DEMARSHAL_H

// Primitive writers and readers of the CDR forms: little-endian streams, CDR 1.2,
// 4-byte items aligned to 4 from the first byte of the stream, strings as a 32-bit
// count and their bytes. Every writer here fills alignment padding with zero bytes,
// so equal objects give equal streams.

#include "kdr/kdr_object.h"
#include "kdr/kdr_packed_object.h"
#include "utils/timestamp.h"

#include <ace/CDR_Stream.h>
#include <ace/Log_Priority.h>
#include <ace/Time_Value.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The most elements or string bytes any reader accepts.
constexpr ACE_CDR::ULong kdr_max_demarshal_length = 0x1000000;

// A new output stream with the system's byte order and CDR version.
ACE_OutputCDR kdr_output_cdr();

// Reads over [data, data + size); data must be 8-aligned (ACE aligns by address).
ACE_InputCDR kdr_input_cdr(const char* data, size_t size);

// Writes zero octets up to the next multiple of `align` from the stream start.
bool marshal_padding(ACE_OutputCDR& out, size_t align);

// Raise std::runtime_error("Demarshalled length exceeds limit") and
// std::underflow_error("Invalid ACE_Message_Block contents").
[[noreturn]] void throw_length_exceeds_limit();
[[noreturn]] void throw_invalid_block_contents();

// Puts the stream into its failed state without consuming anything.
void fail_stream(ACE_InputCDR& in);

// Every read of the library goes through these. Once a read has failed the stream
// stays failed: ACE would still hand out later items that fit in what is left,
// taken from the bytes behind the failure (the bytes of a string whose length ran
// past the end, say). A read from a failed stream takes nothing, returns false and
// leaves its target as it was.
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::ULong& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Long& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::LongLong& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Short& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Float& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Double& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Char& v);
bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Octet& v);

// True when the stream is good and `n` more bytes can be read; otherwise fails it.
bool demarshal_available(ACE_InputCDR& in, size_t n);
// Passes over `n` bytes, or fails the stream when it cannot.
bool demarshal_skip(ACE_InputCDR& in, size_t n);

bool marshal_string(ACE_OutputCDR& out, const std::string& s);
bool demarshal_string(ACE_InputCDR& in, std::string& s);
bool marshal_bool(ACE_OutputCDR& out, const bool& b);
bool demarshal_bool(ACE_InputCDR& in, bool& b);
bool marshal_log_priority(ACE_OutputCDR& out, const ACE_Log_Priority& p);
bool demarshal_log_priority(ACE_InputCDR& in, ACE_Log_Priority& p);
bool marshal_time_value(ACE_OutputCDR& out, const ACE_Time_Value& tv);
bool demarshal_time_value(ACE_InputCDR& in, ACE_Time_Value& tv);

// Element writers: one call shape for every scalar the forms carry, each 4-byte
// item preceded by zero padding. `long` travels as a 32-bit CDR long.
bool marshal_item(ACE_OutputCDR& out, const unsigned& v);
bool marshal_item(ACE_OutputCDR& out, const int& v);
bool marshal_item(ACE_OutputCDR& out, const long& v);
bool marshal_item(ACE_OutputCDR& out, const float& v);
bool marshal_item(ACE_OutputCDR& out, const bool& v);
bool marshal_item(ACE_OutputCDR& out, const char& v);
bool marshal_item(ACE_OutputCDR& out, const std::string& v);
bool marshal_item(ACE_OutputCDR& out, const ACE_Log_Priority& v);

// Element readers; the format version matters only to object elements.
bool demarshal_item(ACE_InputCDR& in, std::string& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, unsigned& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, int& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, long& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, float& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, bool& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, char& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, ACE_Log_Priority& v, const unsigned& version);

// The only 2- and 8-byte items of the forms: each aligned to its own size from the
// stream start behind zero padding; a double travels as all its 64 bits.
bool marshal_item(ACE_OutputCDR& out, const short& v);
bool marshal_item(ACE_OutputCDR& out, const double& v);
bool demarshal_item(ACE_InputCDR& in, short& v, const unsigned& version);
bool demarshal_item(ACE_InputCDR& in, double& v, const unsigned& version);

bool marshal_item(ACE_OutputCDR& out, const Timestamp& v);
bool demarshal_item(ACE_InputCDR& in, Timestamp& v, const unsigned& version);
bool marshal_item(ACE_OutputCDR& out, const KDR_Packed_Object& v);
bool demarshal_item(ACE_InputCDR& in, KDR_Packed_Object& v, const unsigned& version);
// Seconds and microseconds as two longs, written as they stand and normalised on reading.
bool marshal_item(ACE_OutputCDR& out, const ACE_Time_Value& v);
bool demarshal_item(ACE_InputCDR& in, ACE_Time_Value& v, const unsigned& version);

// The bytes written so far, in one contiguous string.
std::string cdr_bytes(const ACE_OutputCDR& out);

// Container counts.
//
// A count read for a container must be backed by the bytes left in the stream:
// every element takes at least `min_element_size` bytes, so a damaged count cannot
// make a reader allocate far beyond the size of its input. Small counts are let
// through unchecked; their elements simply fail to read at the end of the stream.
constexpr ACE_CDR::ULong kdr_unchecked_count = 1024;

template <class T>
struct min_wire_size : std::integral_constant<size_t, 4> {};  // numbers, strings, containers
template <>
struct min_wire_size<char> : std::integral_constant<size_t, 1> {};
template <>
struct min_wire_size<bool> : std::integral_constant<size_t, 1> {};
template <>
struct min_wire_size<Timestamp> : std::integral_constant<size_t, 8> {};
template <>
struct min_wire_size<KDR_Packed_Object> : std::integral_constant<size_t, 24> {};

template <class T>
struct is_pair : std::false_type {};
template <class A, class B>
struct is_pair<std::pair<A, B>> : std::true_type {};

// The fewest bytes a framed object of the class of `object` takes at `version`.
// A default object is read from zero bytes, where every count and length is 0, at
// each start offset alignment can tell apart; the object is left as read.
size_t min_framed_size(KDR_Object& object, const unsigned& version);

// The fewest bytes one element of type T takes at `version`. An object's least form
// is measured rather than declared, so that it cannot drift from its reader: a
// vehicle, for one, takes 124 bytes at version 50, not the 4 of its byte count.
template <class T>
size_t min_element_size(const unsigned& version)
{
  if constexpr (std::is_base_of_v<KDR_Object, T>) {
    T object;
    return min_framed_size(object, version);
  }
  else if constexpr (is_pair<T>::value) {
    return min_element_size<typename T::first_type>(version) + min_element_size<typename T::second_type>(version);
  }
  else {
    return min_wire_size<T>::value;
  }
}

// Checks a count read from the stream against the limit and the bytes left:
// above the limit "Demarshalled length exceeds limit"; above `unchecked` and more
// elements than the bytes left can hold "Invalid ACE_Message_Block contents".
void check_count(const ACE_InputCDR& in, ACE_CDR::ULong count, size_t element_size,
                 ACE_CDR::ULong unchecked = kdr_unchecked_count);

// check_count for elements of type T.
template <class T>
void check_element_count(const ACE_InputCDR& in, ACE_CDR::ULong count, const unsigned& version)
{
  if (count > kdr_max_demarshal_length)
    throw_length_exceeds_limit();
  // Measuring an object's least form costs reading one: only counts the check
  // looks at pay for it.
  check_count(in, count, count > kdr_unchecked_count ? min_element_size<T>(version) : 1);
}

// Reads a container count and tests it against the limit; `require_good` raises
// "Invalid ACE_Message_Block contents" when it cannot be read (vectors and sets).
// Returns false when the count cannot be read.
bool demarshal_limited_count(ACE_InputCDR& in, ACE_CDR::ULong& count, bool require_good);

// demarshal_limited_count, and the count backed by the bytes left at the least form
// of T per element.
template <class T>
bool demarshal_count(ACE_InputCDR& in, ACE_CDR::ULong& count, bool require_good, const unsigned& version)
{
  if (!demarshal_limited_count(in, count, require_good))
    return false;
  check_element_count<T>(in, count, version);
  return true;
}

// Objects held by value travel framed: a 32-bit byte count, then the body.
template <class T>
bool marshal_object(ACE_OutputCDR& out, const T& object)
{
  object.marshal_with_length(out);
  return out.good_bit();
}

template <class T>
bool demarshal_object(ACE_InputCDR& in, T& object, const unsigned& version)
{
  return object.demarshal_with_length(in, version, false);
}

template <class T, class = std::enable_if_t<std::is_base_of_v<KDR_Object, T>>>
bool marshal_item(ACE_OutputCDR& out, const T& object)
{
  return marshal_object(out, object);
}

template <class T, class = std::enable_if_t<std::is_base_of_v<KDR_Object, T>>>
bool demarshal_item(ACE_InputCDR& in, T& object, const unsigned& version)
{
  return demarshal_object(in, object, version);
}

template <class A, class B>
bool marshal_pair(ACE_OutputCDR& out, const std::pair<A, B>& p);
template <class A, class B>
void demarshal_pair(ACE_InputCDR& in, std::pair<A, B>& p, const unsigned& version);
template <class T>
bool marshal_vector(ACE_OutputCDR& out, const std::vector<T>& v);
template <class T>
void demarshal_vector(ACE_InputCDR& in, std::vector<T>& v, const unsigned& version);
template <class T>
bool marshal_set(ACE_OutputCDR& out, const std::set<T>& s);
template <class T>
void demarshal_set(ACE_InputCDR& in, std::set<T>& s, const unsigned& version);
template <class T>
bool marshal_multiset(ACE_OutputCDR& out, const std::multiset<T>& s);
template <class T>
void demarshal_multiset(ACE_InputCDR& in, std::multiset<T>& s, const unsigned& version);
template <class K, class V>
bool marshal_map(ACE_OutputCDR& out, const std::map<K, V>& m);
template <class K, class V>
bool demarshal_map(ACE_InputCDR& in, std::map<K, V>& m, const unsigned& version, bool require_good = false);

// Containers and pairs as elements of other containers and pairs.
template <class A, class B>
bool marshal_item(ACE_OutputCDR& out, const std::pair<A, B>& p) { return marshal_pair(out, p); }
template <class A, class B>
bool demarshal_item(ACE_InputCDR& in, std::pair<A, B>& p, const unsigned& version)
{
  demarshal_pair(in, p, version);
  return in.good_bit();
}
template <class T>
bool marshal_item(ACE_OutputCDR& out, const std::vector<T>& v) { return marshal_vector(out, v); }
template <class T>
bool demarshal_item(ACE_InputCDR& in, std::vector<T>& v, const unsigned& version)
{
  demarshal_vector(in, v, version);
  return in.good_bit();
}
template <class T>
bool marshal_item(ACE_OutputCDR& out, const std::set<T>& s) { return marshal_set(out, s); }
template <class T>
bool demarshal_item(ACE_InputCDR& in, std::set<T>& s, const unsigned& version)
{
  demarshal_set(in, s, version);
  return in.good_bit();
}
template <class T>
bool marshal_item(ACE_OutputCDR& out, const std::multiset<T>& s) { return marshal_multiset(out, s); }
template <class T>
bool demarshal_item(ACE_InputCDR& in, std::multiset<T>& s, const unsigned& version)
{
  demarshal_multiset(in, s, version);
  return in.good_bit();
}
template <class K, class V>
bool marshal_item(ACE_OutputCDR& out, const std::map<K, V>& m) { return marshal_map(out, m); }
template <class K, class V>
bool demarshal_item(ACE_InputCDR& in, std::map<K, V>& m, const unsigned& version)
{
  demarshal_map(in, m, version);
  return in.good_bit();
}

// Every container: a 32-bit count, then the elements in the container's order.
template <class Container>
bool marshal_elements(ACE_OutputCDR& out, const Container& c)
{
  marshal_item(out, static_cast<unsigned>(c.size()));
  for (const auto& element : c)
    marshal_item(out, element);
  return out.good_bit();
}

template <class A, class B>
bool marshal_pair(ACE_OutputCDR& out, const std::pair<A, B>& p)
{
  marshal_item(out, p.first);
  marshal_item(out, p.second);
  return out.good_bit();
}

template <class A, class B>
void demarshal_pair(ACE_InputCDR& in, std::pair<A, B>& p, const unsigned& version)
{
  demarshal_item(in, p.first, version);
  demarshal_item(in, p.second, version);
}

template <class T>
bool marshal_vector(ACE_OutputCDR& out, const std::vector<T>& v)
{
  return marshal_elements(out, v);
}

// Resizes `v` to a checked count and reads every element in place over its old
// value. Behind an element that fails, the reads take nothing and leave the rest
// as they were; a list or object nested in an element then raises at its count.
template <class T>
void demarshal_in_place(ACE_InputCDR& in, std::vector<T>& v, ACE_CDR::ULong count, const unsigned& version)
{
  v.resize(count);
  for (T& element : v)
    demarshal_item(in, element, version);
}

// For forms that give a vector's count apart from its elements: checks `count` as
// a container count, then reads the elements in place.
template <class T>
void demarshal_counted(ACE_InputCDR& in, std::vector<T>& v, ACE_CDR::ULong count, const unsigned& version)
{
  check_element_count<T>(in, count, version);
  demarshal_in_place(in, v, count, version);
}

// Reads a vector's count from the stream, then its elements in place. Without
// `require_good`, a count that cannot be read leaves `v` unchanged instead of raising.
template <class T>
void demarshal_resized(ACE_InputCDR& in, std::vector<T>& v, bool require_good, const unsigned& version)
{
  ACE_CDR::ULong count = 0;
  if (demarshal_count<T>(in, count, require_good, version))
    demarshal_in_place(in, v, count, version);
}

template <class T>
void demarshal_vector(ACE_InputCDR& in, std::vector<T>& v, const unsigned& version)
{
  demarshal_resized(in, v, true, version);
}

template <class T>
bool marshal_set(ACE_OutputCDR& out, const std::set<T>& s)
{
  return marshal_elements(out, s);
}

// Sets, multisets and maps are rebuilt from elements of type T read one at a time,
// each handed to `store`. The container is emptied once its count has passed the
// limit, before the count is tested against the bytes left. Reading stops at the
// first element the stream cannot supply whole, so that no element is made up of
// values that were never read. Returns whether every element announced was read.
template <class T, class Container, class Store>
bool demarshal_stored(ACE_InputCDR& in, Container& c, bool require_good, const unsigned& version, Store store)
{
  ACE_CDR::ULong count = 0;
  if (!demarshal_limited_count(in, count, require_good))
    return false;
  c.clear();
  check_element_count<T>(in, count, version);
  for (ACE_CDR::ULong i = 0; i < count; ++i) {
    T element{};
    if (!demarshal_item(in, element, version))
      return false;
    store(std::move(element));
  }
  return true;
}

// A set drops elements equal to one it holds. Only a set tests the stream after its
// count. A vector read this way is emptied and appended to.
template <class Set>
bool demarshal_inserted(ACE_InputCDR& in, Set& s, bool require_good, const unsigned& version)
{
  using T = typename Set::value_type;
  return demarshal_stored<T>(in, s, require_good, version, [&s](T&& element) { s.insert(s.end(), std::move(element)); });
}

template <class T>
void demarshal_set(ACE_InputCDR& in, std::set<T>& s, const unsigned& version)
{
  demarshal_inserted(in, s, true, version);
}

template <class T>
bool marshal_multiset(ACE_OutputCDR& out, const std::multiset<T>& s)
{
  return marshal_elements(out, s);
}

template <class T>
void demarshal_multiset(ACE_InputCDR& in, std::multiset<T>& s, const unsigned& version)
{
  demarshal_inserted(in, s, false, version);
}

template <class K, class V>
bool marshal_map(ACE_OutputCDR& out, const std::map<K, V>& m)
{
  return marshal_elements(out, m);
}

// An entry is its key, then its value, read as a pair. A key read twice keeps the
// value read last. Without `require_good` a count the stream cannot supply leaves
// the map unchanged; with it, such a count raises "Invalid ACE_Message_Block contents".
template <class K, class V>
bool demarshal_map(ACE_InputCDR& in, std::map<K, V>& m, const unsigned& version, bool require_good)
{
  return demarshal_stored<std::pair<K, V>>(in, m, require_good, version,
                                           [&m](std::pair<K, V>&& entry) { m[entry.first] = entry.second; });
}

// A count for records read one at a time: it must come from the stream, within the
// limit and backed by the bytes left at the least form of T per element.
template <class T>
ACE_CDR::ULong demarshal_required_count(ACE_InputCDR& in, const unsigned& version)
{
  ACE_CDR::ULong count = 0;
  demarshal_count<T>(in, count, true, version);
  return count;
}

// Calls `read_element` `count` times; it returns whether its element was read whole.
// An element not read whole ends the reading with "Invalid ACE_Message_Block
// contents", so that no default or half-read element is kept.
template <class Read>
void demarshal_each(ACE_CDR::ULong count, Read read_element)
{
  for (ACE_CDR::ULong i = 0; i < count; ++i)
    if (!read_element())
      throw_invalid_block_contents();
}

// Strict forms for records read from a stream that must supply them whole: the
// count must be readable (the stream good after it), and an element that cannot
// be read whole ends the reading with "Invalid ACE_Message_Block contents", so
// that no default or half-read element is kept.

// Empties `v`, then appends each element read.
template <class T>
void demarshal_appended(ACE_InputCDR& in, std::vector<T>& v, const unsigned& version)
{
  if (!demarshal_inserted(in, v, true, version))
    throw_invalid_block_contents();
}

// Empties `m`, then assigns each value read to the entry of its key; a key read
// twice keeps the value read last.
template <class K, class V>
void demarshal_assigned(ACE_InputCDR& in, std::map<K, V>& m, const unsigned& version)
{
  if (!demarshal_map(in, m, version, true))
    throw_invalid_block_contents();
}

#endif
