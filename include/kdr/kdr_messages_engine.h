#ifndef KDR_MESSAGES_ENGINE_H
#define KDR_MESSAGES_ENGINE_H

// Messages of the processing engine and of the process manager ("mcp").

#include "kdr/kdr_messages.h"

#include <map>
#include <string>
#include <utility>

// Per process, by name: a flag and a number.
using KDR_Engine_Process_Status = std::map<std::string, std::pair<bool, float>>;
// Per queue, by name: a number.
using KDR_Engine_Queue_Status = std::map<std::string, unsigned>;

class KDR_MSG_MCP_Launch_Process : public KDR_MSG_Scalar<KDR_MSG_MCP_Launch_Process, std::pair<std::string, bool>>
{
public:
  static std::string class_type_tag() { return "msg_mcp_launch_process"; }
};

// Reports the launch request's tag, so the factory, which tests the launch request
// first, never makes one of these: packed and rebuilt by its tag, a relaunch request
// arrives as a launch request with the same payload. Peers rely on the shared tag.
class KDR_MSG_MCP_Relaunch_Process
  : public KDR_MSG_Scalar<KDR_MSG_MCP_Relaunch_Process, std::pair<std::string, bool>>
{
public:
  static std::string class_type_tag() { return "msg_mcp_launch_process"; }
};

class KDR_MSG_MCP_Process_Launched : public KDR_MSG_Scalar<KDR_MSG_MCP_Process_Launched, std::string>
{
public:
  static std::string class_type_tag() { return "msg_mcp_process_launched"; }
};

class KDR_MSG_MCP_Kill_Process : public KDR_MSG_Scalar<KDR_MSG_MCP_Kill_Process, std::string>
{
public:
  static std::string class_type_tag() { return "msg_mcp_kill_process"; }
};

class KDR_MSG_MCP_Process_Killed : public KDR_MSG_Scalar<KDR_MSG_MCP_Process_Killed, std::string>
{
public:
  static std::string class_type_tag() { return "msg_mcp_process_killed"; }
};

class KDR_MSG_Get_Engine_Status : public KDR_MSG_Empty<KDR_MSG_Get_Engine_Status>
{
public:
  static std::string class_type_tag() { return "msg_get_engine_status"; }
};

class KDR_MSG_Frontend_Connected
  : public KDR_MSG_Scalar<KDR_MSG_Frontend_Connected, std::pair<std::string, std::string>>
{
public:
  static std::string class_type_tag() { return "msg_frontend_connected"; }
};

class KDR_MSG_Engine_Alive_Mode : public KDR_MSG_Empty<KDR_MSG_Engine_Alive_Mode>
{
public:
  static std::string class_type_tag() { return "msg_get_engine_alive_mode"; }
};

class KDR_MSG_Engine_Allow_Monitoring : public KDR_MSG_Scalar<KDR_MSG_Engine_Allow_Monitoring, std::string>
{
public:
  static std::string class_type_tag() { return "msg_allow_monitoring"; }
};

class KDR_MSG_Engine_Queue_Status : public KDR_MSG_Scalar<KDR_MSG_Engine_Queue_Status, KDR_Engine_Queue_Status>
{
public:
  static std::string class_type_tag() { return "msg_mcp_queue_status"; }
};

class KDR_MSG_Engine_Process_Status
  : public KDR_MSG_Scalar<KDR_MSG_Engine_Process_Status, KDR_Engine_Process_Status>
{
public:
  static std::string class_type_tag() { return "msg_mcp_process_status"; }
};

// The process status map, then the queue status map.
class KDR_MSG_Engine_Process_And_Queue_Status
  : public KDR_MSG_Scalar<KDR_MSG_Engine_Process_And_Queue_Status,
                          std::pair<KDR_Engine_Process_Status, KDR_Engine_Queue_Status>>
{
public:
  KDR_MSG_Engine_Process_And_Queue_Status() = default;
  // A copy carries the two maps only: it is a new message, stamped when it is made,
  // without the source's stored name and lines.
  KDR_MSG_Engine_Process_And_Queue_Status(const KDR_MSG_Engine_Process_And_Queue_Status& other)
    : KDR_MSG_Scalar(other.value())
  {
  }
  KDR_MSG_Engine_Process_And_Queue_Status& operator=(const KDR_MSG_Engine_Process_And_Queue_Status&) = default;

  static std::string class_type_tag() { return "msg_mcp_process_and_queue_status"; }
};

// The engine status as text; its body is that of a string payload.
class KDR_MSG_Engine_Status : public KDR_Object_Impl<KDR_MSG_Engine_Status, KDR_MSG_Base>
{
public:
  KDR_MSG_Engine_Status() = default;
  explicit KDR_MSG_Engine_Status(const std::string& status) : status_(status) {}

  static std::string class_type_tag() { return "msg_engine_status"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  const std::string& status() const { return status_; }
  void set_status(const std::string& status) { status_ = status; }

private:
  std::string status_;
};

class KDR_MSG_Get_Engine_Process_And_Queue_Status : public KDR_MSG_Empty<KDR_MSG_Get_Engine_Process_And_Queue_Status>
{
public:
  static std::string class_type_tag() { return "msg_get_engine_process_and_queue_status"; }
};

#endif
