#include "kdr/kdr_buf.h"

#include "kdr/kdr_marshal_demarshal.h"

KDR_Object* KDR_Buf::create() const
{
  return new KDR_Buf;
}

KDR_Object* KDR_Buf::clone() const
{
  return new KDR_Buf(*this);
}

bool KDR_Buf::marshal(ACE_OutputCDR& out) const
{
  return marshal_vector(out, bytes);
}

bool KDR_Buf::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_vector(in, bytes, version);
  return in.good_bit();
}

std::string KDR_Buf::type_tag() const
{
  return class_type_tag();
}

unsigned KDR_Buf::version() const
{
  return 50;
}
