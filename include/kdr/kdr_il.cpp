#include "kdr/kdr_il.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"
#include "utils/vectorutils.h"

#include <cmath>
#include <stdexcept>

KDR_IL_Knot::KDR_IL_Knot(const KDR_IL_Knot& other)
  : KDR_Object_Impl(), position(other.position), value(other.value), range_1(other.range_1), range_2(other.range_2)
{
}

bool KDR_IL_Knot::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, position);
  marshal_item(out, value);
  marshal_item(out, range_1);
  marshal_item(out, range_2);
  return out.good_bit();
}

bool KDR_IL_Knot::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, position, version);
  demarshal_item(in, value, version);
  // The ranges are rebuilt through their two-value constructor, which raises an
  // upper bound stored below the lower one to the lower one. A bound the stream
  // cannot supply keeps its value.
  float bounds[4] = {range_1.lower(), range_1.upper(), range_2.lower(), range_2.upper()};
  for (float& bound : bounds)
    demarshal_item(in, bound, version);
  range_1 = Intrvl<float>(bounds[0], bounds[1]);
  range_2 = Intrvl<float>(bounds[2], bounds[3]);
  return in.good_bit();
}

namespace {

// b / step rounded half away from zero, as a whole number.
long double sample_index(const float& b, const float& step)
{
  const long double index = std::fabs(static_cast<long double>(b)) / step + 0.5L;
  return std::trunc(b < 0 ? -index : index);
}

} // namespace

KDR_IL::KDR_IL()
{
  generate_default_il();
}

bool KDR_IL::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, il_time);
  marshal_item(out, lane);
  marshal_vector(out, vehicles);
  marshal_item(out, sub_index);
  marshal_object(out, ordinates);
  marshal_item(out, left_boundary);
  marshal_set(out, left_support_positions);
  marshal_item(out, peak_position);
  marshal_set(out, right_support_positions);
  marshal_item(out, right_boundary);
  marshal_item(out, step);
  marshal_item(out, float_setting_1);
  marshal_item(out, setting_1);
  marshal_item(out, setting_2);
  marshal_item(out, setting_3);
  marshal_vector(out, knots_1);
  marshal_vector(out, knots_2);
  marshal_set(out, points_);
  marshal_item(out, float_setting_2);
  marshal_vector(out, float_list);
  marshal_item(out, left_derivative);
  marshal_item(out, right_derivative);
  return out.good_bit();
}

bool KDR_IL::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, il_time, version);
  demarshal_item(in, lane, version);
  if (version > 5)
    demarshal_vector(in, vehicles, version);
  if (version > 6)
    demarshal_item(in, sub_index, version);
  demarshal_object(in, ordinates, version);
  ordinates.init_interp();
  if (version > 16) {
    demarshal_item(in, left_boundary, version);
    demarshal_set(in, left_support_positions, version);
    demarshal_item(in, peak_position, version);
    demarshal_set(in, right_support_positions, version);
    demarshal_item(in, right_boundary, version);
    demarshal_item(in, step, version);
    demarshal_item(in, float_setting_1, version);
    demarshal_item(in, setting_1, version);
    demarshal_item(in, setting_2, version);
    demarshal_item(in, setting_3, version);
  }
  else {
    // Older lines kept no geometry: the curve's own ends stand for it.
    left_boundary = ordinates.x_first();
    right_boundary = ordinates.x_last();
  }
  if (version > 18) {
    demarshal_vector(in, knots_1, version);
    demarshal_vector(in, knots_2, version);
    if (version > 19)
      demarshal_set(in, points_, version);
    demarshal_item(in, float_setting_2, version);
  }
  // Emptied and appended to, up to the first float the stream cannot supply.
  if (version > 20)
    demarshal_inserted(in, float_list, true, version);
  if (version > 23) {
    demarshal_item(in, left_derivative, version);
    demarshal_item(in, right_derivative, version);
  }
  else {
    left_derivative = std::numeric_limits<float>::infinity();
    right_derivative = std::numeric_limits<float>::infinity();
  }
  return in.good_bit();
}

std::string KDR_IL::name() const
{
  if (!file_name.empty())
    return file_name;
  if (il_time.seconds() == 0 && il_time.microseconds() == 0)
    return KDR_Object::name();
  // The sub-index read from a stream may be the largest int: count from 1 in 64 bits.
  return il_time.str("-", true) + "_" + Convert::unsigned2str(lane + 1, 0) + "_" +
         Convert::spf("%lld", static_cast<long long>(sub_index) + 1) + "." + type_tag();
}

void KDR_IL::set_name(const std::string& name)
{
  file_name = Convert::strip_extension(name) + "." + type_tag();
}

void KDR_IL::clear()
{
  ordinates.clear();
  left_support_positions.clear();
  right_support_positions.clear();
  knots_1.clear();
  knots_2.clear();
  points_.clear();
  il_time = Timestamp(0, 0);
  lane = 0;
  sub_index = -1;
}

std::vector<KDR_IL::Point> KDR_IL::samples(const float& step)
{
  return ordinates.samples(step);
}

std::vector<KDR_IL::Point> KDR_IL::points() const
{
  return std::vector<Point>(points_.begin(), points_.end());
}

void KDR_IL::generate_default_il()
{
  const char* const where = "KDR_IL::generate_default_il()";
  if (!std::isfinite(left_boundary) || !std::isfinite(right_boundary) || !(left_boundary < right_boundary))
    throw std::invalid_argument(where);
  if (!std::isfinite(step) || !(step > 0))
    throw std::invalid_argument(where);
  const long double first = sample_index(left_boundary, step);
  const long double last = sample_index(right_boundary, step);
  // No more samples than a reader takes back. Adjacent floats lie at least 2^-24 of
  // their size apart, so this also keeps both indices far inside long long.
  if (!(last - first < kdr_max_demarshal_length))
    throw std::invalid_argument(where);

  // The triangle of area 1; its apex sits at the peak only when the boundaries lie
  // on both sides of 0.
  const float apex = left_boundary < 0 && right_boundary > 0 ? peak_position : (left_boundary + right_boundary) * 0.5f;
  const std::vector<float> xs{left_boundary, apex, right_boundary};
  const std::vector<float> ys{0.0f, 2.0f / (right_boundary - left_boundary), 0.0f};
  const long long i_left = static_cast<long long>(first);
  const long long i_right = static_cast<long long>(last);
  std::vector<float> samples;
  samples.reserve(static_cast<size_t>(i_right - i_left + 1));
  for (long long i = i_left; i <= i_right; ++i) {
    const float x = static_cast<float>(static_cast<long double>(i) * step);
    samples.push_back(i == i_left || i == i_right ? 0.0f : vu::irregular_interpolation(x, xs, ys));
  }
  // Sampled at multiples of the step, yet placed on a grid from the left boundary.
  ordinates = KDR_Interpolating_Vector(samples, step, left_boundary);
}
