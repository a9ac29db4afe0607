/*
 * Ties the sample indices of an acquisition block to wall-clock time through anchors, and writes
 * the block in CDR form. The stream holds the rate, the analogue count, word_a_, the anchors as
 * index and time, the readings, word_b_, the channels, the digital channels, then from version 47
 * one UTC offset per anchor in stream order. demarshal reads the analogue count early but the
 * channels late, and remembers the anchor order so the trailing offsets reach the right anchors.
 * timestamp() and name() both derive from the anchors.
 */
#include "kdr/kdr_acq_data.h"

#include "kdr/kdr_marshal_demarshal.h"

#include <ace/CDR_Base.h>
#include <ace/Time_Value.h>

#include <algorithm>
#include <stdexcept>

KDR_ACQ_Data::KDR_ACQ_Data()
{
  sample_times_[0] = Anchor(Timestamp(Timestamp::now()), -Timestamp::time_zone_bias());
}

std::string KDR_ACQ_Data::class_type_tag()
{
  return "acqdata";
}

Timestamp KDR_ACQ_Data::timestamp() const
{
  return timestamp(0, true);
}

Timestamp KDR_ACQ_Data::timestamp(const size_t& index, const bool& nearest) const
{
  if (sample_times_.empty())
    throw std::out_of_range("Timestamp KDR_ACQ_Data::timestamp(const size_t&)");
  const ACE_CDR::ULong i = static_cast<ACE_CDR::ULong>(index);
  if (nearest) {
    // Distance is taken without unsigned wrap; with anchors at 100 and 300 and i = 200 both are
    // 100 away, and min_element returns the anchor at 100.
    const auto distance = [i](const Sample_Times::value_type& a) { return a.first > i ? a.first - i : i - a.first; };
    // The first of equally near anchors, so on a tie the lower index.
    return std::min_element(sample_times_.begin(), sample_times_.end(),
                            [&](const auto& a, const auto& b) { return distance(a) < distance(b); })
      ->second.first;
  }
  const ACE_CDR::ULong k0 = sample_times_.begin()->first;
  Timestamp t = sample_times_.begin()->second.first;
  // A rate of 0 returns here, before the division by the rate below.
  if (i == k0 || sampling_rate_ == 0)
    return t;
  ACE_Time_Value d;
  // With rate 512, first anchor at 0 and i = 1024, d is 2 s and is added; below the anchor it is
  // subtracted.
  d.set(static_cast<double>(i > k0 ? i - k0 : k0 - i) / sampling_rate_);
  if (i > k0)
    t += Timestamp(d);
  else
    t -= Timestamp(d);
  return t;
}

bool KDR_ACQ_Data::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, sampling_rate_);
  marshal_item(out, static_cast<unsigned>(analogue_.size()));
  marshal_item(out, word_a_);
  marshal_item(out, static_cast<unsigned>(sample_times_.size()));
  for (const auto& anchor : sample_times_) {
    marshal_item(out, anchor.first);
    marshal_item(out, anchor.second.first);
  }
  marshal_object(out, temp_and_volt_);
  marshal_item(out, word_b_);
  for (const KDR_ACQ_Analogue_Data& channel : analogue_)
    marshal_object(out, channel);
  marshal_vector(out, digital_);
  // The offsets came last when they were added, in the order of the anchors.
  for (const auto& anchor : sample_times_)
    marshal_item(out, anchor.second.second);
  return out.good_bit();
}

bool KDR_ACQ_Data::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, sampling_rate_, version);
  // The analogue channels come after the anchors and the readings.
  ACE_CDR::ULong analogue_count = 0;
  demarshal_count<KDR_ACQ_Analogue_Data>(in, analogue_count, true, version);
  demarshal_item(in, word_a_, version);
  ACE_CDR::ULong anchor_count = 0;
  demarshal_count<std::pair<unsigned, Timestamp>>(in, anchor_count, true, version);
  sample_times_.clear();
  // The stream order of the indices, which the offsets follow.
  std::vector<unsigned> order;
  // A failed read stops the loop and keeps the anchors read so far.
  for (ACE_CDR::ULong k = 0; k < anchor_count; ++k) {
    unsigned index = 0;
    Timestamp time(0, 0);
    if (!demarshal_item(in, index, version) || !demarshal_item(in, time, version))
      break;
    // A repeated index overwrites its anchor and appears twice in order, so its offset is read
    // twice and the last wins.
    sample_times_[index] = Anchor(Timestamp(time.time_value()), unknown_utc_offset);
    order.push_back(index);
  }
  demarshal_object(in, temp_and_volt_, version);
  demarshal_item(in, word_b_, version);
  demarshal_counted(in, analogue_, analogue_count, version);
  demarshal_vector(in, digital_, version);
  // Older streams carry no offsets, so every anchor keeps unknown_utc_offset.
  if (version < 47)
    return in.good_bit();
  for (const unsigned index : order)
    if (!demarshal_item(in, sample_times_[index].second, version))
      break;
  return in.good_bit();
}

std::string KDR_ACQ_Data::name() const
{
  // timestamp_name() would throw without anchors.
  return sample_times_.empty() ? KDR_Object::name() : timestamp_name();
}

std::string KDR_ACQ_Data::timestamp_name() const
{
  return timestamp(0, false).str("-", true) + "." + type_tag();
}
