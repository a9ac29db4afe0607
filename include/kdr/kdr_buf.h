#ifndef KDR_BUF_H
#define KDR_BUF_H

#include "kdr/kdr_object.h"

#include <ace/CDR_Stream.h>

#include <string>
#include <vector>

// An uninterpreted run of bytes.
class KDR_Buf : public KDR_Object
{
public:
  static std::string class_type_tag() { return "buf"; }

  KDR_Object* create() const override;
  KDR_Object* clone() const override;
  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string type_tag() const override;
  unsigned version() const override;

  std::vector<char> bytes;
};

#endif
