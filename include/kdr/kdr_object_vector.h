#ifndef KDR_OBJECT_VECTOR_H
#define KDR_OBJECT_VECTOR_H

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <ace/CDR_Stream.h>

#include <string>
#include <vector>

// An object whose content is a vector. `items` is the content, not the object's
// own lines_ that travel beside the body in the packed form.
template <class T>
class KDR_Object_Vector_Base : public KDR_Object
{
public:
  KDR_Object_Vector_Base() = default;
  // A new object (time now, no stored name or lines) holding a copy of `v`.
  explicit KDR_Object_Vector_Base(const std::vector<T>& v) : items_(v) {}
  KDR_Object_Vector_Base(const KDR_Object_Vector_Base&) = default;
  KDR_Object_Vector_Base& operator=(const KDR_Object_Vector_Base&) = default;

  bool marshal(ACE_OutputCDR& out) const override { return marshal_vector(out, items_); }
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool&) override
  {
    demarshal_vector(in, items_, version);
    return in.good_bit();
  }

  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }

protected:
  std::vector<T> items_;
};

// Lines with a file name of their own. A copy is a new object with the same lines:
// time of copying, no stored name, no file name.
class KDR_Plain_Text : public KDR_Object_Impl<KDR_Plain_Text, KDR_Object_Vector_Base<std::string>>
{
public:
  KDR_Plain_Text() = default;
  KDR_Plain_Text(const KDR_Plain_Text& other);
  KDR_Plain_Text& operator=(const KDR_Plain_Text&) = default;

  static std::string class_type_tag() { return "plain_text"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  // The file name becomes `name` without its extension, then "." and the tag.
  void set_name(const std::string& name) override;
  std::vector<std::string> object_lines() const override;
  void object_lines(const std::vector<std::string>& lines) override;

private:
  std::string file_name;
};

// A filter file's lines with a file name of their own; copies keep everything.
class KDR_Filter : public KDR_Object_Impl<KDR_Filter, KDR_Object_Vector_Base<std::string>>
{
public:
  static std::string class_type_tag() { return "filter"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  // The file name becomes `name` without its extension, then "." and the tag.
  void set_name(const std::string& name) override;
  std::vector<std::string> object_lines() const override;
  void object_lines(const std::vector<std::string>& lines) override;

private:
  std::string file_name;
};

// Text lines named by a file stem, with a type that may stand in for "txt" in
// `type` and in the name's extension. The type is held in memory only. A copy is a
// new object (time of copying, no stored name) with the lines, stem and type.
class KDR_TXT : public KDR_Object_Impl<KDR_TXT, KDR_Object_Vector_Base<std::string>>
{
public:
  KDR_TXT() = default;
  KDR_TXT(const KDR_TXT& other);
  KDR_TXT& operator=(const KDR_TXT&) = default;

  static std::string class_type_tag() { return "txt"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string type() const override;
  std::string name() const override;
  // The stem becomes `name` without its extension.
  void set_name(const std::string& name) override;
  std::vector<std::string> object_lines() const override;
  void object_lines(const std::vector<std::string>& lines) override;
  // The empty text gives the type back to the tag.
  virtual void set_type(const std::string& type);

private:
  std::string stem;
  std::string own_type;
};

// A list of file names; it has no text form.
class KDR_Filelist : public KDR_Object_Impl<KDR_Filelist, KDR_Object_Vector_Base<std::string>>
{
public:
  static std::string class_type_tag() { return "filelist"; }

};

#endif
