/*
 * Creates records by type tag, either empty or filled from text lines, and tells which classes are
 * kept as text files. A static table holds one row per class: the class's static class_type_tag
 * function and a function that default-constructs it. factory walks the table and builds from the
 * first row whose tag matches. The line-taking form builds the object first and then hands it the
 * lines through object_lines.
 */
#include "kdr/kdr_object_factory.h"

#include "kdr/kdr_ace_log_record.h"
#include "kdr/kdr_acq_analogue_data.h"
#include "kdr/kdr_acq_data.h"
#include "kdr/kdr_buf.h"
#include "kdr/kdr_cf.h"
#include "kdr/kdr_channel_map.h"
#include "kdr/kdr_conf.h"
#include "kdr/kdr_distribution.h"
#include "kdr/kdr_event.h"
#include "kdr/kdr_fft.h"
#include "kdr/kdr_gps.h"
#include "kdr/kdr_il.h"
#include "kdr/kdr_interpolating_vector.h"
#include "kdr/kdr_messages_control.h"
#include "kdr/kdr_messages_engine.h"
#include "kdr/kdr_messages_fs.h"
#include "kdr/kdr_mp_factors.h"
#include "kdr/kdr_mp_time_factors.h"
#include "kdr/kdr_nswd.h"
#include "kdr/kdr_object_vector.h"
#include "kdr/kdr_offsets.h"
#include "kdr/kdr_reconstruct.h"
#include "kdr/kdr_speed.h"
#include "kdr/kdr_swu.h"
#include "kdr/kdr_temp_and_volt.h"
#include "kdr/kdr_ts2float.h"
#include "kdr/kdr_vehicle.h"
#include "kdr/kdr_vehicle_classes.h"
#include "kdr/kdr_vehicle_photos.h"
#include "kdr/kdr_vpn_on.h"

#include <memory>
#include <stdexcept>

namespace {

// One row for class T: its tag function and a lambda that news a default T, returned as a
// KDR_Object pointer. Every listed class therefore needs a static class_type_tag and a default
// constructor.
template <class T>
kdr_object::Factory_Row row()
{
  return {&T::class_type_tag, [] { return static_cast<KDR_Object*>(new T); }};
}

} // namespace

namespace kdr_object {

// The table is a function-local static, so it is built once, on the first call, and shared by
// every later call.
const std::vector<Factory_Row>& factory_table()
{
  // Tested top to bottom; the first class whose tag equals the one asked for wins.
  static const std::vector<Factory_Row> rows = {
    row<KDR_ACE_Log_Record>(),
    row<KDR_ACQ_Analogue_Data>(),
    row<KDR_ACQ_Data>(),
    row<KDR_ACQ_Digital_Data>(),
    row<KDR_Axle>(),
    row<KDR_Buf>(),
    row<KDR_CF>(),
    row<KDR_Channel_Map>(),
    row<KDR_Conf>(),
    row<KDR_Distribution>(),
    row<KDR_Distributions>(),
    row<KDR_Event>(),
    row<KDR_Spectrum>(),
    row<KDR_Filelist>(),
    row<KDR_GPS_Lat_Lon>(),
    row<KDR_GPS_Location>(),
    row<KDR_GPS_Data>(),
    row<KDR_IL>(),
    row<KDR_IL_Knot>(),
    row<KDR_IL_M1>(),
    row<KDR_Interpolating_Vector>(),
    row<KDR_Module_Info>(),
    row<KDR_Modules>(),
    row<KDR_MP_Factors>(),
    row<KDR_MP_Time_Factors>(),
    row<KDR_NSWD>(),
    row<KDR_Filter>(),
    row<KDR_Offsets>(),
    row<KDR_Plain_Text>(),
    row<KDR_PSD>(),
    row<KDR_Reconstruct_Item>(),
    row<KDR_Reconstruct>(),
    row<KDR_Speed>(),
    row<KDR_SWU>(),
    row<KDR_Temp_And_Volt>(),
    row<KDR_TXT>(),
    row<KDR_TS2Float>(),
    row<KDR_Vehicle>(),
    row<KDR_Vehicle_Class>(),
    row<KDR_Vehicle_Classes>(),
    row<KDR_Vehicle_Photo>(),
    row<KDR_Vehicle_Photos>(),
    row<KDR_VPN_On>(),
    row<KDR_MSG_MCP_Launch_Process>(),
    row<KDR_MSG_MCP_Process_Launched>(),
    row<KDR_MSG_MCP_Kill_Process>(),
    row<KDR_MSG_MCP_Process_Killed>(),
    row<KDR_MSG_Get_Engine_Status>(),
    row<KDR_MSG_Frontend_Connected>(),
    row<KDR_MSG_Engine_Alive_Mode>(),
    row<KDR_MSG_Engine_Allow_Monitoring>(),
    row<KDR_MSG_Engine_Queue_Status>(),
    row<KDR_MSG_Engine_Process_Status>(),
    row<KDR_MSG_Engine_Process_And_Queue_Status>(),
    row<KDR_MSG_Engine_Status>(),
    row<KDR_MSG_FS_Queue_Status>(),
    row<KDR_MSG_FServer_Discarded_Messages>(),
    row<KDR_MSG_Get_Engine_Process_And_Queue_Status>(),
    row<KDR_MSG_TCP_Connection_Closed>(),
    row<KDR_MSG_TCP_All_Connections_Closed>(),
    row<KDR_MSG_FS_Site_Change>(),
    row<KDR_MSG_FS_Site_Changed>(),
    row<KDR_MSG_FS_Site_Get_List>(),
    row<KDR_MSG_FS_Site_List>(),
    row<KDR_MSG_FS_Site_Create>(),
    row<KDR_MSG_FS_Site_Created>(),
    row<KDR_MSG_FS_Flush_Cache>(),
    row<KDR_MSG_FS_Error>(),
    row<KDR_MSG_FS_Read_Object>(),
    row<KDR_MSG_FS_Read_Buf>(),
    row<KDR_MSG_FS_Object>(),
    row<KDR_MSG_FS_Buf>(),
    row<KDR_MSG_FS_Write_Object>(),
    row<KDR_MSG_FS_Write_Objects>(),
    row<KDR_MSG_FS_Read_Kadero_Conf>(),
    row<KDR_MSG_FS_Kadero_Conf>(),
    row<KDR_MSG_FS_Read_Rply_Conf>(),
    row<KDR_MSG_FS_Rply_Conf>(),
    row<KDR_MSG_FS_Backup_File>(),
    row<KDR_MSG_FS_Read_Conf_Backups>(),
    row<KDR_MSG_FS_Conf_Backups>(),
    row<KDR_MSG_FS_Restore_Confs>(),
    row<KDR_MSG_FS_Backup_Confs>(),
    row<KDR_MSG_FS_Zip_File>(),
    row<KDR_MSG_FS_Read_Lines>(),
    row<KDR_MSG_FS_Read_Appended_Lines>(),
    row<KDR_MSG_FS_Lines>(),
    row<KDR_MSG_FS_Appended_Lines>(),
    row<KDR_MSG_FS_Write_Lines>(),
    row<KDR_MSG_FS_Append_Lines>(),
    row<KDR_MSG_FS_Insert_XML_Lines>(),
    row<KDR_MSG_FS_Scan_Dir>(),
    row<KDR_MSG_FS_ls_R>(),
    row<KDR_MSG_FS_ls_R_Progress>(),
    row<KDR_MSG_FS_Dir_Contents>(),
    row<KDR_MSG_FS_Scan_Zipfile>(),
    row<KDR_MSG_FS_Zipfile_Contents>(),
    row<KDR_MSG_SIGHUP>(),
    row<KDR_MSG_SIGKILL>(),
    row<KDR_MSG_Calculate_RCS_Percentiles>(),
    row<KDR_MSG_RCS_Percentiles>(),
    row<KDR_MSG_Latency>(),
    row<KDR_MSG_Adjust_Clock>(),
    row<KDR_MSG_Test_Connection>(),
    row<KDR_MSG_Flush_After_Replay>(),
    row<KDR_MSG_Zero_Channels>(),
    row<KDR_MSG_Object_Replay_Start>(),
    row<KDR_MSG_Object_Replay_Started>(),
    row<KDR_MSG_Object_Replay_Pause>(),
    row<KDR_MSG_Object_Replay_Resume>(),
    row<KDR_MSG_Object_Replay_Step>(),
    row<KDR_MSG_Object_Replay_Stop>(),
    row<KDR_MSG_Object_Replay_Stopped>(),
    row<KDR_MSG_Object_Replay_Replayed>(),
    row<KDR_MSG_TSplit_Manual_Trigger_On>(),
    row<KDR_MSG_TSplit_Manual_Trigger_Off>(),
    row<KDR_MSG_NSWD_Line>(),
    row<KDR_MSG_Set_Log_Prio_Filter>(),
    row<KDR_MSG_Sleep>(),
  };
  return rows;
}

KDR_Object* factory(const std::string& tag)
{
  // A linear scan that calls each row's tag function in turn, building one string per row up to
  // the match. A tag that no row has throws runtime_error with the tag appended.
  for (const Factory_Row& r : factory_table())
    if (r.tag() == tag)
      return r.create();
  throw std::runtime_error("kdr_object::factory(), unsupported class: " + tag);
}

KDR_Object* factory(const std::string& tag, const std::vector<std::string>& _lines)
{
  // The unique_ptr deletes the object if object_lines throws; release hands it to the caller only
  // on success. An unknown tag throws from here, outside the try, with its own message.
  std::unique_ptr<KDR_Object> object(factory(tag));
  // Any exception from object_lines, such as a file_error naming a line, becomes a runtime_error
  // carrying only the tag, so the caller does not see the first message.
  try {
    object->object_lines(_lines);
  }
  catch (...) {
    throw std::runtime_error("kdr_object::factory(" + tag + ", _lines)");
  }
  return object.release();
}

bool is_text_class(const std::string& tag)
{
  // Five fixed tags are compared, each string built afresh per call; plain_text is not among them
  // even though KDR_Plain_Text has text lines.
  for (const std::string& text_tag : {KDR_Conf::class_type_tag(), KDR_NSWD::class_type_tag(),
                                     KDR_Filter::class_type_tag(), KDR_TXT::class_type_tag(),
                                     KDR_TS2Float::class_type_tag()})
    if (tag == text_tag)
      return true;
  return false;
}

} // namespace kdr_object
