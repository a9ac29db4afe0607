/*
 * Declares the "buf" object type, a plain run of bytes that can be written to and read from a CDR
 * stream.
 */
#ifndef KDR_BUF_H
#define KDR_BUF_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <ace/CDR_Stream.h>

#include <string>
#include <vector>

// An uninterpreted run of bytes.
class KDR_Buf : public KDR_Object_Impl<KDR_Buf>
{
public:
  static std::string class_type_tag() { return "buf"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::vector<char> bytes;
};

#endif
