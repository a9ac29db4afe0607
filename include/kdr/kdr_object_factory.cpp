#include "kdr/kdr_object_factory.h"

#include "kdr/kdr_ace_log_record.h"
#include "kdr/kdr_acq_analogue_data.h"
#include "kdr/kdr_acq_data.h"
#include "kdr/kdr_buf.h"
#include "kdr/kdr_conf.h"
#include "kdr/kdr_distribution.h"
#include "kdr/kdr_event.h"
#include "kdr/kdr_nswd.h"
#include "kdr/kdr_object_vector.h"
#include "kdr/kdr_speed.h"
#include "kdr/kdr_swu.h"
#include "kdr/kdr_temp_and_volt.h"
#include "kdr/kdr_ts2float.h"
#include "kdr/kdr_vehicle.h"
#include "kdr/kdr_vehicle_photos.h"

#include <memory>
#include <stdexcept>

namespace {

template <class T>
kdr_object::Factory_Row row()
{
  return {&T::class_type_tag, [] { return static_cast<KDR_Object*>(new T); }};
}

} // namespace

namespace kdr_object {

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
    row<KDR_Conf>(),
    row<KDR_Distribution>(),
    row<KDR_Distributions>(),
    row<KDR_Event>(),
    row<KDR_Filelist>(),
    row<KDR_Module_Info>(),
    row<KDR_Modules>(),
    row<KDR_NSWD>(),
    row<KDR_Filter>(),
    row<KDR_Plain_Text>(),
    row<KDR_Speed>(),
    row<KDR_SWU>(),
    row<KDR_Temp_And_Volt>(),
    row<KDR_TXT>(),
    row<KDR_TS2Float>(),
    row<KDR_Vehicle>(),
    row<KDR_Vehicle_Photo>(),
    row<KDR_Vehicle_Photos>(),
  };
  return rows;
}

KDR_Object* factory(const std::string& tag)
{
  for (const Factory_Row& r : factory_table())
    if (r.tag() == tag)
      return r.create();
  throw std::runtime_error("kdr_object::factory(), unsupported class: " + tag);
}

KDR_Object* factory(const std::string& tag, const std::vector<std::string>& _lines)
{
  std::unique_ptr<KDR_Object> object(factory(tag));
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
  for (const std::string& text_tag : {KDR_Conf::class_type_tag(), KDR_NSWD::class_type_tag(),
                                     KDR_Filter::class_type_tag(), KDR_TXT::class_type_tag(),
                                     KDR_TS2Float::class_type_tag()})
    if (tag == text_tag)
      return true;
  return false;
}

} // namespace kdr_object
