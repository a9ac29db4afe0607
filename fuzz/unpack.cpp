// Input: the type tag of a class the factory makes and a zero byte, one byte giving
// the format version (taken modulo 64), then the raw payload of a packed object of
// that class: the timestamp and the framed body. Inputs naming no such class are
// passed over; naming the class keeps seeds valid as the factory's table grows.
//
// The object unpacked must then write itself in a form that reads back, copy itself
// and give its name and, where it has them, its text lines.
#include "kdr/kdr_il.h"
#include "kdr/kdr_interpolating_vector.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_mp_time_factors.h"
#include "kdr/kdr_nswd.h"
#include "kdr/kdr_object_factory.h"
#include "kdr/kdr_packed_object.h"
#include "memory_bound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// The packed object as it travels in a message, so that its fields are exactly these.
KDR_Packed_Object packed_object(const std::string& tag, unsigned version, const std::string& payload)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_string(out, tag);
  marshal_item(out, version);
  marshal_string(out, "fuzz." + tag);
  marshal_string(out, "");
  marshal_item(out, 0u);
  marshal_item(out, static_cast<unsigned>(payload.size()));
  out.write_char_array(payload.data(), static_cast<ACE_CDR::ULong>(payload.size()));
  const std::string bytes = cdr_bytes(out);
  ACE_InputCDR in = kdr_input_cdr(bytes.data(), bytes.size());
  KDR_Packed_Object packed;
  if (!packed.demarshal(in, version))
    std::abort();
  return packed;
}

// A curve read from any bytes evaluates, or fails with an exception, inside, at and
// beyond its ends, and resamples itself into a bounded number of points.
void evaluate(KDR_Interpolating_Vector curve)
{
  const float span = curve.length();
  for (float x : {curve.x_first(), curve.x_first() + span / 3, curve.x_last(), curve.x_first() - 1,
                  curve.x_last() + 1, std::numeric_limits<float>::quiet_NaN()})
    for (bool extrapolate : {false, true})
      for (bool hold : {false, true}) {
        try {
          curve.y(x, extrapolate, hold);
        }
        catch (const std::exception&) {
        }
      }
  for (float step : {0.0f, span / 64, -span / 64}) {
    try {
      curve.samples(step);
    }
    catch (const std::exception&) {
    }
  }
}

// An influence line's default curve from whatever geometry was read is built or
// refused, never computed from undefined conversions. Curves of more than 100,000
// samples are passed over to keep runs fast.
void regenerate(KDR_IL il)
{
  if (std::fabs((static_cast<double>(il.right_boundary) - il.left_boundary) / il.step) > 1e5)
    return;
  try {
    il.generate_default_il();
  }
  catch (const std::invalid_argument&) {
    return;
  }
  evaluate(il.ordinates);
}

void use(const KDR_Object& object)
{
  object.name();
  // What was read writes itself in a form that reads back. (Not always to the same
  // bytes: times are written ACE-normalised and keyed by their milliseconds.) An
  // acquisition block without time anchors, or an event holding one, has no time
  // to be packed with.
  bool has_time = true;
  try {
    object.timestamp();
  }
  catch (const std::out_of_range&) {
    has_time = false;
  }
  if (has_time) {
    const KDR_Packed_Object again(object, false);
    const std::unique_ptr<KDR_Object> read_back(kdr_object::factory(object.type_tag()));
    read_back->unpack(again, false);
  }
  const std::unique_ptr<KDR_Object> copy(object.clone());
  try {
    object.object_lines();
  }
  catch (const std::runtime_error&) {
    // Classes without a text form.
  }
  if (const auto* curve = dynamic_cast<const KDR_Interpolating_Vector*>(&object))
    evaluate(*curve);
  if (const auto* il = dynamic_cast<const KDR_IL*>(&object)) {
    evaluate(il->ordinates);
    regenerate(*il);
  }
  if (const auto* table = dynamic_cast<const KDR_MP_Time_Factors*>(&object))
    for (const auto& entry : table->factors)
      evaluate(entry.second);
  if (const auto* nswd = dynamic_cast<const KDR_NSWD*>(&object)) {
    nswd->veh_lines();
    nswd->xml_lines("fuzz");
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  memory_bound::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const auto* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  if (!end || end + 1 == data + size)
    return 0;
  const std::string tag(reinterpret_cast<const char*>(data), end - data);
  const std::vector<kdr_object::Factory_Row>& table = kdr_object::factory_table();
  if (std::none_of(table.begin(), table.end(), [&](const kdr_object::Factory_Row& r) { return r.tag() == tag; }))
    return 0;
  const unsigned version = end[1] % 64;
  const size_t head = end + 2 - data;
  const KDR_Packed_Object packed =
    packed_object(tag, version, std::string(reinterpret_cast<const char*>(data) + head, size - head));
  const std::unique_ptr<KDR_Object> object(kdr_object::factory(tag));
  memory_bound::reset();
  try {
    object->unpack(packed, false);
  }
  catch (const std::exception&) {
    memory_bound::check(size);
    return 0;
  }
  memory_bound::check(size);
  use(*object);
  return 0;
}
