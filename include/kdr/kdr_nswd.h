#ifndef KDR_NSWD_H
#define KDR_NSWD_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "kdr/kdr_vehicle.h"

#include <string>
#include <vector>

// A named list of weighed vehicles: the content of an NSWD file, one
// tab-separated line per vehicle.
class KDR_NSWD : public KDR_Object_Impl<KDR_NSWD>
{
public:
  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  void set_name(const std::string& n) override;
  // The tab-separated line of every vehicle, in list order.
  std::vector<std::string> object_lines() const override;
  // Appends one vehicle per line that holds a digit; a line that cannot be read
  // raises file_error "line N", N counting every line from 1.
  void object_lines(const std::vector<std::string>& lines) override;
  // The compact "VEH" record line of every vehicle.
  virtual std::vector<std::string> veh_lines() const;
  // The XML fragment line of every vehicle, naming `application` as its producer.
  virtual std::vector<std::string> xml_lines(const std::string& application) const;

  std::string file_name;
  std::vector<KDR_Vehicle> vehicles;
};

// "<name>value</name>", both taken as they are.
std::string xml_element(const std::string& name, const std::string& value);

#endif
