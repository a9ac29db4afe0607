#include "kdr/kdr_messages_fs.h"

#include "kdr/kdr_marshal_demarshal.h"

namespace {

// A path, then a list: the form of the payload template for a (string, vector)
// pair, written here by hand for the messages that override their operations.
template <class T>
bool marshal_path_and_list(ACE_OutputCDR& out, const std::pair<std::string, std::vector<T>>& payload)
{
  marshal_string(out, payload.first);
  marshal_vector(out, payload.second);
  return out.good_bit();
}

// The list's count is checked against the limit and the bytes left before the list
// is resized; elements already in the list are read over in place.
template <class T>
bool demarshal_path_and_list(ACE_InputCDR& in, std::pair<std::string, std::vector<T>>& payload,
                             const unsigned& version)
{
  demarshal_string(in, payload.first);
  demarshal_vector(in, payload.second, version);
  return in.good_bit();
}

} // namespace

bool KDR_MSG_FS_Object::marshal(ACE_OutputCDR& out) const
{
  return marshal_path_and_list(out, payload_);
}

bool KDR_MSG_FS_Object::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  return demarshal_path_and_list(in, value_ref(), version);
}

bool KDR_MSG_FS_Buf::marshal(ACE_OutputCDR& out) const
{
  return marshal_path_and_list(out, payload_);
}

bool KDR_MSG_FS_Buf::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  return demarshal_path_and_list(in, value_ref(), version);
}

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
