/*
 * Declares the concrete control messages. Each class derives from KDR_MSG_Empty, whose body is
 * zero bytes, or from KDR_MSG_Scalar with one payload type, and adds only its static tag string. A
 * payload follows the marshal template family: a pair is its first then its second, a vector is a
 * 32-bit count then its elements, and a string is a count then its bytes. Scalar messages with no
 * constructor of their own start from a value-initialised payload, such as an empty string or
 * zero.
 */
#ifndef KDR_MESSAGES_CONTROL_H
#define KDR_MESSAGES_CONTROL_H

// Messages of object replay, of TCP connection events and of miscellaneous control.

#include "kdr/kdr_messages.h"
#include "utils/timestamp.h"

#include <ace/Time_Value.h>

#include <string>
#include <utility>
#include <vector>

// Replay.

// ((replay list, user), (flag, number)); by default the engine's replay list.
class KDR_MSG_Object_Replay_Start
  : public KDR_MSG_Scalar<KDR_MSG_Object_Replay_Start,
                          std::pair<std::pair<std::string, std::string>, std::pair<bool, int>>>
{
public:
  // The fields are written as path, user, flag, number. The 21-byte path string is followed by
  // zero padding before the user string's 4-byte count, and how much padding depends on where the
  // body starts in the stream.
  KDR_MSG_Object_Replay_Start() : KDR_MSG_Scalar({{"/usr/engine/rply.list", "root"}, {true, 0}}) {}

  static std::string class_type_tag() { return "msg_object_replay_start"; }
};

// This and the other empty messages write no body. Reading one consumes nothing and succeeds only
// while the stream is good.
class KDR_MSG_Object_Replay_Started : public KDR_MSG_Empty<KDR_MSG_Object_Replay_Started>
{
public:
  static std::string class_type_tag() { return "msg_object_replay_started"; }
};

class KDR_MSG_Object_Replay_Pause : public KDR_MSG_Empty<KDR_MSG_Object_Replay_Pause>
{
public:
  static std::string class_type_tag() { return "msg_object_replay_pause"; }
};

class KDR_MSG_Object_Replay_Resume : public KDR_MSG_Empty<KDR_MSG_Object_Replay_Resume>
{
public:
  static std::string class_type_tag() { return "msg_object_replay_resume"; }
};

class KDR_MSG_Object_Replay_Step : public KDR_MSG_Empty<KDR_MSG_Object_Replay_Step>
{
public:
  static std::string class_type_tag() { return "msg_object_replay_step"; }
};

class KDR_MSG_Object_Replay_Stop : public KDR_MSG_Empty<KDR_MSG_Object_Replay_Stop>
{
public:
  static std::string class_type_tag() { return "msg_object_replay_stop"; }
};

class KDR_MSG_Object_Replay_Stopped : public KDR_MSG_Empty<KDR_MSG_Object_Replay_Stopped>
{
public:
  static std::string class_type_tag() { return "msg_object_replay_stopped"; }
};

class KDR_MSG_Object_Replay_Replayed
  : public KDR_MSG_Scalar<KDR_MSG_Object_Replay_Replayed,
                          std::pair<std::pair<std::string, bool>,
                                    std::pair<std::pair<unsigned, unsigned>, std::pair<float, unsigned>>>>
{
public:
  // Read in this order: string, bool, unsigned, unsigned, float, unsigned. Once one read fails,
  // the later reads take nothing and leave their fields as they were.
  static std::string class_type_tag() { return "msg_object_replay_replayed"; }
};

class KDR_MSG_Flush_After_Replay : public KDR_MSG_Empty<KDR_MSG_Flush_After_Replay>
{
public:
  static std::string class_type_tag() { return "msg_flush_after_replay"; }
};

// TCP connection events.

class KDR_MSG_TCP_Connection_Closed : public KDR_MSG_Scalar<KDR_MSG_TCP_Connection_Closed, std::string>
{
public:
  static std::string class_type_tag() { return "msg_tcp_connection_closed"; }
};

class KDR_MSG_TCP_All_Connections_Closed : public KDR_MSG_Scalar<KDR_MSG_TCP_All_Connections_Closed, std::string>
{
public:
  // The tag puts "all" first, unlike the class name.
  static std::string class_type_tag() { return "msg_all_tcp_connections_closed"; }
};

class KDR_MSG_Test_Connection : public KDR_MSG_Empty<KDR_MSG_Test_Connection>
{
public:
  static std::string class_type_tag() { return "msg_test_connection"; }
};

// Other control.

// The time to sleep; read back normalised, held as set.
class KDR_MSG_Sleep : public KDR_MSG_Scalar<KDR_MSG_Sleep, ACE_Time_Value>
{
public:
  // For example, 1 s and 1500000 µs are written as they stand and come back as 2 s and 500000 µs.
  static std::string class_type_tag() { return "msg_sleep"; }
};

class KDR_MSG_Set_Log_Prio_Filter : public KDR_MSG_Scalar<KDR_MSG_Set_Log_Prio_Filter, unsigned>
{
public:
  static std::string class_type_tag() { return "msg_set_log_prio_filter"; }
};

class KDR_MSG_NSWD_Line : public KDR_MSG_Scalar<KDR_MSG_NSWD_Line, std::pair<std::string, std::string>>
{
public:
  static std::string class_type_tag() { return "msg_nswd_line"; }
};

class KDR_MSG_Zero_Channels : public KDR_MSG_Scalar<KDR_MSG_Zero_Channels, std::vector<unsigned>>
{
public:
  // The channel list's count is required: a count that cannot be read raises. A count of 2000
  // needs at least 8000 bytes left, four per element.
  static std::string class_type_tag() { return "msg_zero_channels"; }
};

class KDR_MSG_Adjust_Clock : public KDR_MSG_Scalar<KDR_MSG_Adjust_Clock, float>
{
public:
  static std::string class_type_tag() { return "msg_adjust_clock"; }
};

class KDR_MSG_Latency : public KDR_MSG_Scalar<KDR_MSG_Latency, std::vector<Timestamp>>
{
public:
  // Each timestamp takes at least 8 bytes, so a count of 2000 needs 16000 bytes left in the
  // stream.
  static std::string class_type_tag() { return "msg_latency"; }
};

class KDR_MSG_Calculate_RCS_Percentiles
  : public KDR_MSG_Scalar<KDR_MSG_Calculate_RCS_Percentiles, std::pair<std::string, std::vector<float>>>
{
public:
  // The name string is read first. If it fails, the stream stays failed, and the vector's count
  // read then raises.
  static std::string class_type_tag() { return "msg_calculate_rcs_percentiles"; }
};

class KDR_MSG_RCS_Percentiles
  : public KDR_MSG_Scalar<KDR_MSG_RCS_Percentiles,
                          std::pair<std::string, std::vector<std::pair<float, std::pair<float, unsigned>>>>>
{
public:
  // Each entry takes at least 12 bytes (three 4-byte numbers), so any count above 1024 is tested
  // at that size.
  static std::string class_type_tag() { return "msg_rcs_percentiles"; }
};

class KDR_MSG_SIGHUP : public KDR_MSG_Scalar<KDR_MSG_SIGHUP, std::string>
{
public:
  static std::string class_type_tag() { return "msg_sighup"; }
};

class KDR_MSG_SIGKILL : public KDR_MSG_Scalar<KDR_MSG_SIGKILL, std::string>
{
public:
  static std::string class_type_tag() { return "msg_sigkill"; }
};

class KDR_MSG_TSplit_Manual_Trigger_On : public KDR_MSG_Empty<KDR_MSG_TSplit_Manual_Trigger_On>
{
public:
  static std::string class_type_tag() { return "msg_tsplit_manual_trigger_on"; }
};

class KDR_MSG_TSplit_Manual_Trigger_Off : public KDR_MSG_Empty<KDR_MSG_TSplit_Manual_Trigger_Off>
{
public:
  static std::string class_type_tag() { return "msg_tsplit_manual_trigger_off"; }
};

#endif
