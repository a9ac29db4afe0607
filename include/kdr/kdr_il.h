#ifndef KDR_IL_H
#define KDR_IL_H

#include "kdr/kdr_interpolating_vector.h"
#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "kdr/kdr_vehicle.h"
#include "utils/intervals.h"
#include "utils/timestamp.h"

#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A knot of an influence line: a point with two ranges carried along.
class KDR_IL_Knot : public KDR_Object_Impl<KDR_IL_Knot>
{
public:
  KDR_IL_Knot() = default;
  // A copy carries the knot's values only: its object part is a fresh one.
  KDR_IL_Knot(const KDR_IL_Knot& other);
  KDR_IL_Knot& operator=(const KDR_IL_Knot& other) = default;

  static std::string class_type_tag() { return "il_knot"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  float position = 0;
  float value = 0;
  Intrvl<float> range_1;
  Intrvl<float> range_2;
};

// An influence line: the response to a unit load as a sampled curve over the
// bridge, with its geometry, knots, points and the vehicles it was made from. A new
// line holds the default curve, a triangle of unit area between the boundaries.
class KDR_IL : public KDR_Object_Impl<KDR_IL>
{
public:
  using Point = std::pair<float, float>;

  KDR_IL();

  static std::string class_type_tag() { return "il"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  // file_name when set; otherwise, unless il_time is zero, the time, the lane and
  // the sub-index counted from 1, and the tag.
  std::string name() const override;
  void set_name(const std::string& name) override;

  // Empties the curve and the collections and unsets time, lane and sub-index; the
  // geometry, the settings and the vehicles stay.
  virtual void clear();
  // The curve's points for step 0, else the curve resampled with zero end points.
  virtual std::vector<Point> samples(const float& step);
  // The points in ascending order of x, then y.
  virtual std::vector<Point> points() const;

  void set_points(const std::set<Point>& points) { points_ = points; }

  // Replaces the curve with the triangle of area 1 over [left_boundary,
  // right_boundary], sampled at the multiples of `step`. Its apex is peak_position
  // when the boundaries lie on both sides of 0, else their middle. Raises
  // std::invalid_argument "KDR_IL::generate_default_il()" for boundaries that are
  // not finite or not increasing, a step that is not finite and positive, or more
  // samples than a reader accepts; the curve is then left as it was.
  void generate_default_il();

  KDR_Interpolating_Vector ordinates;
  float left_boundary = -1.0f;
  std::set<float> left_support_positions;
  float peak_position = 0.0f;
  std::set<float> right_support_positions;
  float right_boundary = 1.0f;
  float step = 0.01f;
  float float_setting_1 = 0.5f;
  std::vector<float> float_list;
  // Not stored: the name set_name forms.
  std::string file_name;
  Timestamp il_time;
  unsigned lane = 0;
  std::vector<KDR_Vehicle> vehicles;
  int sub_index = -1;
  unsigned setting_1 = 1;
  unsigned setting_2 = 0;
  unsigned setting_3 = 0;
  std::vector<KDR_IL_Knot> knots_1;
  std::vector<KDR_IL_Knot> knots_2;
  float float_setting_2 = 0.0f;
  // Apart from the curve's own.
  float left_derivative = std::numeric_limits<float>::infinity();
  float right_derivative = std::numeric_limits<float>::infinity();

private:
  std::set<Point> points_;
};

// An influence line of a second kind: the same content and form, its own tag.
class KDR_IL_M1 : public KDR_Object_Impl<KDR_IL_M1, KDR_IL>
{
public:
  static std::string class_type_tag() { return "m1il"; }
};

#endif
