#ifndef KDR_ACQ_DATA_H
#define KDR_ACQ_DATA_H

#include "kdr/kdr_acq_analogue_data.h"
#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "kdr/kdr_temp_and_volt.h"
#include "utils/timestamp.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One block of acquired data: every analogue and digital channel sampled at one
// rate, the readings that go with them, and anchors that tie sample indices to
// wall-clock time.
class KDR_ACQ_Data : public KDR_Object_Impl<KDR_ACQ_Data>
{
public:
  // An anchor: the local wall-clock time of its sample and the offset of local time
  // from UTC in seconds when it was taken.
  using Anchor = std::pair<Timestamp, int>;
  // Anchors by sample index.
  using Sample_Times = std::map<unsigned, Anchor>;

  // The offset of anchors whose offset was not recorded (data older than format version 47).
  static constexpr int unknown_utc_offset = 86400;

  // One anchor: sample 0 now, with the current offset of local time from UTC.
  KDR_ACQ_Data();

  static std::string class_type_tag();

  // The time of sample 0, from the nearest anchor.
  Timestamp timestamp() const override;
  bool marshal(ACE_OutputCDR& out) const override;
  // Reads the anchor count, the channel counts and every count within under the
  // container limits; errors of the nested readers pass through and leave the block
  // partly read.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  // The time of sample 0 (nearest off) as YYYY-MM-DD-hh-mm-ss-mmm.acqdata; without
  // anchors, the name of any object.
  std::string name() const override;
  // The same text, without the fallback: a block without anchors throws.
  virtual std::string timestamp_name() const;

  // The time of sample `index`; indices count modulo 2^32, as stored ones do.
  // With `nearest`, the time of the anchor nearest in index, not corrected for the
  // distance (of two at the same distance, the lower index). Without it, the time
  // of the first anchor moved by the index difference at sampling_rate_; at a rate
  // of 0 every sample has that anchor's time.
  // A block without anchors throws std::out_of_range.
  Timestamp timestamp(const size_t& index, const bool& nearest) const;
  Sample_Times sample_times() const { return sample_times_; }

  unsigned sampling_rate_ = 512;
  unsigned word_a_ = 0;
  int word_b_ = 2147483647;
  Sample_Times sample_times_;
  KDR_Temp_And_Volt temp_and_volt_;
  std::vector<KDR_ACQ_Analogue_Data> analogue_;
  std::vector<KDR_ACQ_Digital_Data> digital_;
};

#endif
