#ifndef KDR_VEHICLE_H
#define KDR_VEHICLE_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "utils/timestamp.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// One axle of a weighed vehicle.
class KDR_Axle : public KDR_Object_Impl<KDR_Axle>
{
public:
  KDR_Axle() = default;
  KDR_Axle(const float& w, const float& rcs);

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  float aux1 = 0;
  float aux2 = 0;
  float v_per_sample = 0;
  float abw = 0;
  float w = 0;
  float rcs = 0;
};

// One weighed vehicle with its axles.
class KDR_Vehicle : public KDR_Object_Impl<KDR_Vehicle>
{
public:
  // Per axle group: the axle indices and the group's "max" and "over" values.
  using Axle_Group_Limit = std::pair<std::set<unsigned>, std::pair<float, float>>;

  KDR_Vehicle() = default;
  // Copies and assignments never carry the working list `axgrp_values`: a copy
  // starts with it empty, an assignment leaves the target's own.
  KDR_Vehicle(const KDR_Vehicle& other);
  KDR_Vehicle& operator=(const KDR_Vehicle& other);

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  virtual std::string event_name() const;

  // Stores the speed and gives every axle the distance it travels per sample
  // at `rate` samples per second (0 when the rate is 0).
  void set_v(const float& v, const unsigned& rate);
  // Shares `total` equally over the axles.
  void set_rcs(const float& total);
  float rcs() const;
  float gvw() const;

  float v() const { return v_; }
  const Timestamp& ets() const { return ets_; }
  void set_ets(const Timestamp& ets) { ets_ = ets; }
  int tzbias() const { return tzbias_; }

  Timestamp ts{0, 0};
  unsigned cls = 140;
  std::vector<KDR_Axle> axles;
  std::string axgrps;
  unsigned lane = 139;
  std::vector<float> ads;
  unsigned flags = 0;
  float T = -273;
  std::set<unsigned> trace;
  std::string label = "NONE";
  std::vector<float> sss;
  unsigned cat = 6;
  std::string axconfig;
  float prepend = 0;
  float append = 0;
  std::string opmodule;
  std::vector<float> temps = std::vector<float>(6, -273.0f);
  unsigned Tidx = 0;
  std::set<Axle_Group_Limit> aol;
  std::pair<float, float> vol{0, 0};
  std::vector<std::string> extra_xml;
  std::string aux_text;
  float acf = 0;
  float daf = 0;
  // Carried by copies only; never stored.
  unsigned aux_u32 = 0;
  // Working list of the weighing modules; never stored, never copied.
  std::vector<std::pair<std::set<unsigned>, float>> axgrp_values;

private:
  float v_ = 0;
  Timestamp ets_{0, 0};
  // 86400 stands for "not set".
  int tzbias_ = 86400;
};

#endif
