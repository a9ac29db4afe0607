/*
 * Writes and reads the analogue and digital channels of an acquisition block in CDR form, each
 * demarshal taking the fields in the same order as its marshal. The analogue reader checks the
 * sample count against max_sample_count before reading any sample, and stops early for older
 * format versions.
 */
#include "kdr/kdr_acq_analogue_data.h"

#include "kdr/kdr_marshal_demarshal.h"

#include <stdexcept>

KDR_ACQ_Analogue_Data::KDR_ACQ_Analogue_Data(const unsigned& n) : sample_count_(n), samples_(n, 0.0f)
{
}

std::string KDR_ACQ_Analogue_Data::class_type_tag()
{
  return "acqchanneldata";
}

bool KDR_ACQ_Analogue_Data::marshal(ACE_OutputCDR& out) const
{
  marshal_vector(out, samples_);
  intervals_.marshal(out);
  marshal_item(out, scale_);
  marshal_string(out, text_a_);
  marshal_map(out, keyed_values_);
  marshal_string(out, text_b_);
  marshal_vector(out, pairs_);
  return marshal_bool(out, flag_);
}

bool KDR_ACQ_Analogue_Data::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Clearing first keeps no list from an earlier read; a stream that fails partway leaves the
  // later lists empty.
  clear();
  // Kept only once accepted: a refused count leaves no samples and a count of 0.
  unsigned count = 0;
  demarshal_item(in, count, version);
  if (count > max_sample_count)
    throw std::out_of_range("KDR_ACQ_Analogue_Data::demarshal()");
  demarshal_counted(in, samples_, count, version);
  sample_count_ = count;
  intervals_.demarshal(in);
  demarshal_item(in, scale_, version);
  demarshal_string(in, text_a_);
  demarshal_map(in, keyed_values_, version);
  demarshal_string(in, text_b_);
  // Streams before version 20 end after text_b_, and before 49 after pairs_. For example, version
  // 30 reads pairs_ while flag_ keeps the false set by clear().
  if (version < 20)
    return in.good_bit();
  demarshal_vector(in, pairs_, version);
  if (version < 49)
    return in.good_bit();
  return demarshal_bool(in, flag_);
}

void KDR_ACQ_Analogue_Data::clear()
{
  sample_count_ = 0;
  samples_.clear();
  intervals_.clear();
  flag_ = false;
  keyed_values_.clear();
  aux_flag_ = false;
  pairs_.clear();
}

std::string KDR_ACQ_Digital_Data::class_type_tag()
{
  return "acqdigitaldata";
}

bool KDR_ACQ_Digital_Data::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, word_);
  marshal_string(out, text_a_);
  marshal_item(out, scale_);
  intervals_.marshal(out);
  return marshal_string(out, text_b_);
}

bool KDR_ACQ_Digital_Data::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Only the ranges are cleared; every other field is overwritten by the read.
  intervals_.clear();
  demarshal_item(in, word_, version);
  demarshal_string(in, text_a_);
  demarshal_item(in, scale_, version);
  intervals_.demarshal(in);
  demarshal_string(in, text_b_);
  return in.good_bit();
}
