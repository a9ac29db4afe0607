#ifndef KDR_FS_H
#define KDR_FS_H

#include "kdr/kdr_packed_object.h"

#include <ace/Message_Block.h>

#include <stdexcept>
#include <string>
#include <vector>

// The file store's exception.
class file_error : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// Maps a kind of time-stamped file name to its place in the dated layout: a PCRE
// expression that recognises the name, and a pattern that rebuilds it from the
// name's fields ('1'..'9' a field, '0' the whole name, 'E' the extension).
struct KDR_Filename_Translation_Rule
{
  // From "regex,pattern"; further fields are ignored.
  explicit KDR_Filename_Translation_Rule(const std::string& rule);

  std::string regex;
  std::string pattern;
};

// The read side of the file store. A name is either a path used as given, or
// (store mode) a name under the site directory of the data root whose file part
// is translated into the dated layout.
class KDR_FS
{
public:
  explicit KDR_FS(const bool& names_as_given);

  std::string full_path(const std::string& path) const;
  // The path with the dated directories of its file name taken out.
  std::string flat_path(const std::string& path) const;
  std::string translate(const std::string& name) const;
  std::string basename(const std::string& name) const;
  std::string dirname(const std::string& name) const;

  // The file's bytes in a new block owned by the caller, or null for an empty file.
  ACE_Message_Block* read_packed_object(const std::string& name, const bool& flag) const;
  // A stored file is mapped and its payload used where it lies: a file that another
  // process truncates while the object is read raises SIGBUS in this process.
  KDR_Packed_Object read_packed_object(const std::string& name) const;
  std::vector<std::string> read_lines(const std::string& name, const bool& conf) const;

  static std::string conf_root();
  static std::string data_root();
  static std::string site();
  static void set_conf_root(const std::string& root);
  static void set_data_root(const std::string& root);
  static void set_site(const std::string& site);

private:
  std::string located_name(const std::string& name) const;

  bool names_as_given;

  static std::string s_conf_root;
  static std::string s_data_root;
  static std::string s_site;
  static std::vector<KDR_Filename_Translation_Rule> s_rules;
};

#endif
