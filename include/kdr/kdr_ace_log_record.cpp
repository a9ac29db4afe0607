#include "kdr/kdr_ace_log_record.h"

#include "kdr/kdr_marshal_demarshal.h"

#include <ace/Time_Value.h>

namespace {

// The one 8-byte item of the form; like every item it is aligned from the stream
// start, with zero padding.
bool marshal_long_long(ACE_OutputCDR& out, const ACE_CDR::LongLong& v)
{
  return marshal_padding(out, 8) && out.write_longlong(v);
}

}  // namespace

KDR_ACE_Log_Record::KDR_ACE_Log_Record(const KDR_ACE_Log_Record& other) : KDR_Object_Impl(other)
{
  log_record.type(other.log_record.type());
  log_record.pid(other.log_record.pid());
  log_record.time_stamp(other.log_record.time_stamp());
  log_record.msg_data(other.log_record.msg_data());
}

bool KDR_ACE_Log_Record::marshal(ACE_OutputCDR& out) const
{
  const ACE_Time_Value stamp = log_record.time_stamp();
  const ACE_CDR::ULong length = static_cast<ACE_CDR::ULong>(log_record.msg_data_len());
  marshal_item(out, static_cast<int>(log_record.type()));
  marshal_item(out, static_cast<int>(log_record.pid()));
  marshal_long_long(out, stamp.sec());
  marshal_item(out, static_cast<int>(stamp.usec()));
  marshal_item(out, static_cast<unsigned>(length));
  out.write_char_array(log_record.msg_data(), length);
  return out.good_bit();
}

// ACE's own reader allocates the message length it reads before it looks at the
// stream, so a damaged length overflows or exhausts memory. Here the length must
// be within the read limit and backed by the bytes left, and the record changes
// only once everything has been read.
bool KDR_ACE_Log_Record::demarshal(ACE_InputCDR& in, const unsigned&, const bool&)
{
  ACE_CDR::Long type = 0;
  ACE_CDR::Long pid = 0;
  ACE_CDR::LongLong seconds = 0;
  ACE_CDR::Long microseconds = 0;
  ACE_CDR::ULong length = 0;
  if (!(demarshal_cdr(in, type) && demarshal_cdr(in, pid) && demarshal_cdr(in, seconds) &&
        demarshal_cdr(in, microseconds) && demarshal_cdr(in, length)))
    return false;
  if (length > kdr_max_demarshal_length) {
    fail_stream(in);
    return false;
  }
  if (!demarshal_available(in, length))
    return false;
  // c_str() puts a zero after the bytes read: the text ends even when the stored zero is missing.
  std::string message(length, '\0');
  if (length != 0 && !in.read_char_array(&message[0], length))
    return false;
  log_record.type(static_cast<ACE_UINT32>(type));
  log_record.pid(pid);
  log_record.time_stamp(ACE_Time_Value(seconds, microseconds));
  log_record.msg_data(message.c_str());
  return in.good_bit();
}
