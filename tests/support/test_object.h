/*
 * A minimal KDR_Object with one unsigned and one string, for tests of the base class's framing,
 * naming and packing. It writes both fields but reads the string only from format version 45 on.
 * Setters for lines and timestamp, and a getter for the stored name, expose base-class state to
 * tests.
 */
#ifndef TESTS_SUPPORT_TEST_OBJECT_H
#define TESTS_SUPPORT_TEST_OBJECT_H

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_object.h"

#include <string>

// A small object for the base class's framing, naming and packing: an unsigned,
// and a string that format version 45 added.
class Test_Object : public KDR_Object
{
public:
  static std::string class_type_tag() { return "test"; }
  KDR_Object* create() const override { return new Test_Object; }
  KDR_Object* clone() const override { return new Test_Object(*this); }
  bool marshal(ACE_OutputCDR& out) const override
  {
    marshal_item(out, number);
    marshal_string(out, text);
    // Returning the stream's state makes a failed write show up as false.
    return out.good_bit();
  }
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool&) override
  {
    demarshal_item(in, number, version);
    // Below version 45 the read stops after the number, and text keeps the value it had; e.g. a
    // default object read at version 44 keeps an empty text.
    if (version < 45)
      return in.good_bit();
    return demarshal_string(in, text);
  }
  std::string type_tag() const override { return class_type_tag(); }
  // Objects of this class always report format version 50.
  unsigned version() const override { return 50; }

  void set_lines(const std::vector<std::string>& lines) { lines_ = lines; }
  const std::vector<std::string>& lines() const { return lines_; }
  void set_timestamp(const Timestamp& t) { timestamp_ = t; }
  const std::string& stored_name() const { return name_; }

  unsigned number = 0;
  std::string text;
};

#endif
