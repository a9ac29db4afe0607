/*
 * Writes and reads the file-server messages that have members and a form of their own, field by
 * field. Each reader takes the fields in the order its writer puts them, so adding or moving a
 * field means changing both sides alike.
 */
#include "kdr/kdr_messages_fs.h"

#include "kdr/kdr_marshal_demarshal.h"

void KDR_MSG_FS_Write_Objects::add_object(const std::string& path, const KDR_Packed_Object& packed)
{
  value_ref().emplace_back(path, packed);
}

bool KDR_MSG_FS_Insert_XML_Lines::marshal(ACE_OutputCDR& out) const
{
  marshal_string(out, path);
  marshal_vector(out, lines_1);
  marshal_vector(out, lines_2);
  marshal_vector(out, lines_3);
  return out.good_bit();
}

// Vector readers take the stream version and string readers do not; the three line lists are read
// in the order 1, 2, 3.
bool KDR_MSG_FS_Insert_XML_Lines::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_string(in, path);
  demarshal_vector(in, lines_1, version);
  demarshal_vector(in, lines_2, version);
  demarshal_vector(in, lines_3, version);
  return in.good_bit();
}

bool KDR_MSG_FS_ls_R::marshal(ACE_OutputCDR& out) const
{
  marshal_string(out, string_1);
  marshal_string(out, string_2);
  marshal_string(out, string_3);
  marshal_bool(out, flag);
  return out.good_bit();
}

// The version is ignored here, since all four fields are strings or a flag.
bool KDR_MSG_FS_ls_R::demarshal(ACE_InputCDR& in, const unsigned&, const bool&)
{
  demarshal_string(in, string_1);
  demarshal_string(in, string_2);
  demarshal_string(in, string_3);
  demarshal_bool(in, flag);
  return in.good_bit();
}

bool KDR_MSG_FS_Dir_Contents::marshal(ACE_OutputCDR& out) const
{
  marshal_string(out, path);
  marshal_vector(out, names);
  marshal_vector(out, entries);
  return out.good_bit();
}

// Each result is the stream's state after the last read, so a failure at any field shows in it.
bool KDR_MSG_FS_Dir_Contents::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_string(in, path);
  demarshal_vector(in, names, version);
  demarshal_vector(in, entries, version);
  return in.good_bit();
}

bool KDR_MSG_FS_Zipfile_Contents::marshal(ACE_OutputCDR& out) const
{
  marshal_string(out, path);
  marshal_vector(out, entries);
  return out.good_bit();
}

bool KDR_MSG_FS_Zipfile_Contents::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_string(in, path);
  demarshal_vector(in, entries, version);
  return in.good_bit();
}
