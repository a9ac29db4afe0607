#ifndef KDR_ACE_LOG_RECORD_H
#define KDR_ACE_LOG_RECORD_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <ace/CDR_Stream.h>
#include <ace/Log_Record.h>

#include <string>

// One ACE log record as a stored object. The object's own timestamp and the
// record's time stamp are independent.
class KDR_ACE_Log_Record : public KDR_Object_Impl<KDR_ACE_Log_Record>
{
public:
  KDR_ACE_Log_Record() = default;
  // The record is not copyable: a copy gets the source record's values.
  KDR_ACE_Log_Record(const KDR_ACE_Log_Record& other);

  static std::string class_type_tag() { return "ace_log_record"; }

  // The form of ACE's own log record stream operators: long type, long pid,
  // long long seconds (aligned to 8), long microseconds, ulong message length
  // counting the terminating zero, then the message and its zero.
  bool marshal(ACE_OutputCDR& out) const override;
  // A damaged record fails the stream and leaves the record as it was.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  ACE_Log_Record log_record;
};

#endif
