#ifndef KDR_ACQ_ANALOGUE_DATA_H
#define KDR_ACQ_ANALOGUE_DATA_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "utils/intervals.h"

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The samples of one analogue channel of an acquisition block, with the values and
// ranges that go with them.
class KDR_ACQ_Analogue_Data : public KDR_Object_Impl<KDR_ACQ_Analogue_Data>
{
public:
  // The most samples a stored channel may hold: one hour at 512 samples per second.
  static constexpr unsigned max_sample_count = 3600 * 512;

  KDR_ACQ_Analogue_Data() = default;
  // `n` samples of 0.
  explicit KDR_ACQ_Analogue_Data(const unsigned& n);

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  // Clears the channel first. A stored sample count above max_sample_count throws
  // std::out_of_range before any sample is read.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  unsigned sample_count() const { return sample_count_; }
  // Empties the stored lists and resets both flags; the texts, the scale and the
  // unstored words keep their values.
  void clear();

  // The number of samples once constructed or read. The samples are written without
  // a count of their own, so the count written is always that of samples_.
  unsigned sample_count_ = 0;
  std::vector<float> samples_;
  Intervals<unsigned int> intervals_;
  bool flag_ = false;
  std::map<unsigned, float> keyed_values_;
  // Not stored: aux_flag_ is reset by clear(); the other three travel with copies only.
  bool aux_flag_ = false;
  unsigned aux_word_ = 0;
  float max_value_ = std::numeric_limits<float>::lowest();
  float min_value_ = std::numeric_limits<float>::max();
  float scale_ = 1.0f;
  std::string text_a_;
  std::string text_b_;
  std::vector<std::pair<float, float>> pairs_;
};

// One digital channel of an acquisition block, described by value ranges.
class KDR_ACQ_Digital_Data : public KDR_Object_Impl<KDR_ACQ_Digital_Data>
{
public:
  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  unsigned word_ = 0;
  std::string text_a_;
  std::string text_b_;
  float scale_ = 1.0f;
  Intervals<float> intervals_;
};

#endif
