#ifndef KDR_CONF_H
#define KDR_CONF_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <ace/CDR_Stream.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class KDR_Conf;

// Told of every whole-content change: the data given with the callback, then the
// configuration in its new state.
using KDR_Conf_Change_Callback = void (*)(void* data, KDR_Conf* conf);

// The configuration: sections of key/value strings with an INI-like text form.
//
// Copies start without a change callback and with the flag false; the target of
// an assignment keeps its own callback and is told of the assignment.
class KDR_Conf : public KDR_Object_Impl<KDR_Conf>
{
public:
  using Section = std::map<std::string, std::string>;
  using Sections = std::map<std::string, Section>;

  KDR_Conf() = default;
  KDR_Conf(const KDR_Conf& other);
  KDR_Conf& operator=(const KDR_Conf& other);
  ~KDR_Conf() override = default;

  static std::string class_type_tag() { return "conf"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::vector<std::string> object_lines() const override;
  void object_lines(const std::vector<std::string>& lines) override;

  // One entry per key: section, section_sep, key, key_sep, value; entries joined by entry_sep.
  std::string to_string(const std::string& section_sep, const std::string& key_sep,
                        const std::string& entry_sep) const;
  // Reads the entry text of the CDR form: "section=key=value" entries, one per line.
  void from_string(const std::string& text, const bool& clear_first);
  void clear();

  // Installs the callback and its data together; a null callback removes it.
  void set_change_callback(KDR_Conf_Change_Callback callback, void* data);

  const Sections& sections() const { return sections_; }
  bool flag() const { return flag_; }

private:
  void changed();

  KDR_Conf_Change_Callback change_callback_ = nullptr;
  void* callback_data_ = nullptr;
  Sections sections_;
  bool flag_ = true;
};

// The description of one module of the module chain.
class KDR_Module_Info : public KDR_Object_Impl<KDR_Module_Info>
{
public:
  static std::string class_type_tag() { return "module_info"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  unsigned number_a = 1;
  std::string text_a;
  std::string text_b;
  std::set<std::string> downstream_modules;
  std::string text_c;
  std::string text_d;
  bool switch_a = true;
  bool switch_b = false;
  std::string text_e;
  std::string text_f;
  std::string text_g;
  unsigned number_b = 0;
  int number_c = 0;
};

// The module chain: module descriptions by name, three name sets and three notes,
// of which only the first travels and is copied.
class KDR_Modules : public KDR_Object_Impl<KDR_Modules>
{
public:
  KDR_Modules() = default;
  KDR_Modules(const KDR_Modules& other);
  KDR_Modules& operator=(const KDR_Modules& other) = default;

  static std::string class_type_tag() { return "modules"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::set<std::string> names_a;
  std::string note_a;
  std::set<std::string> names_b;
  std::set<std::string> names_c;
  std::map<std::string, KDR_Module_Info> modules;
  std::string note_b;
  std::string note_c;
};

#endif
