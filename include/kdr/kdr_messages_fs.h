#ifndef KDR_MESSAGES_FS_H
#define KDR_MESSAGES_FS_H

// The messages of the file server: requests and answers about sites, stored
// objects, raw file contents, configurations, text lines, directory and zip-file
// listings, and the server's own state. Each message is a payload carried by the
// payload template, a message without content, or one of the few with members and
// a form of their own.

#include "kdr/kdr_conf.h"
#include "kdr/kdr_messages.h"
#include "kdr/kdr_packed_object.h"

#include <ace/CDR_Stream.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// A path and the lines of the file it names; for the site list, a string and the sites.
using KDR_FS_Path_Lines = std::pair<std::string, std::vector<std::string>>;
// A path with the packed objects read from it or to be stored under it.
using KDR_FS_Path_Objects = std::pair<std::string, std::vector<KDR_Packed_Object>>;
// A path with the raw bytes of the file it names.
using KDR_FS_Path_Bytes = std::pair<std::string, std::vector<char>>;
// One entry of a directory or zip-file listing: a name and two numbers, each a
// 32-bit signed integer on the wire and in memory.
using KDR_FS_Listing_Entry = std::pair<std::string, std::pair<ACE_CDR::Long, ACE_CDR::Long>>;

// Sites.

class KDR_MSG_FS_Site_Change : public KDR_MSG_Scalar<KDR_MSG_FS_Site_Change, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_site_change"; }
};

class KDR_MSG_FS_Site_Changed : public KDR_MSG_Scalar<KDR_MSG_FS_Site_Changed, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_site_changed"; }
};

class KDR_MSG_FS_Site_Get_List : public KDR_MSG_Empty<KDR_MSG_FS_Site_Get_List>
{
public:
  static std::string class_type_tag() { return "msg_fs_site_get_list"; }
};

class KDR_MSG_FS_Site_List : public KDR_MSG_Scalar<KDR_MSG_FS_Site_List, KDR_FS_Path_Lines>
{
public:
  static std::string class_type_tag() { return "msg_fs_site_list"; }
};

class KDR_MSG_FS_Site_Create : public KDR_MSG_Scalar<KDR_MSG_FS_Site_Create, KDR_FS_Path_Objects>
{
public:
  static std::string class_type_tag() { return "msg_fs_site_create"; }
};

class KDR_MSG_FS_Site_Created : public KDR_MSG_Scalar<KDR_MSG_FS_Site_Created, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_site_created"; }
};

// Stored objects and raw contents.

class KDR_MSG_FS_Read_Object : public KDR_MSG_Scalar<KDR_MSG_FS_Read_Object, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_object"; }
};

// The path and the packed objects read from it, in the payload template's form: the
// list's count is checked before the list changes.
class KDR_MSG_FS_Object : public KDR_MSG_Scalar<KDR_MSG_FS_Object, KDR_FS_Path_Objects>
{
public:
  static std::string class_type_tag() { return "msg_fs_object"; }
};

class KDR_MSG_FS_Read_Buf : public KDR_MSG_Scalar<KDR_MSG_FS_Read_Buf, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_buf"; }
};

// The path and the bytes of the file, zero bytes included, in the payload
// template's form.
class KDR_MSG_FS_Buf : public KDR_MSG_Scalar<KDR_MSG_FS_Buf, KDR_FS_Path_Bytes>
{
public:
  static std::string class_type_tag() { return "msg_fs_buf"; }
};

class KDR_MSG_FS_Write_Object
  : public KDR_MSG_Scalar<KDR_MSG_FS_Write_Object, std::pair<std::string, KDR_Packed_Object>>
{
public:
  static std::string class_type_tag() { return "msg_fs_write_object"; }
};

class KDR_MSG_FS_Write_Objects
  : public KDR_MSG_Scalar<KDR_MSG_FS_Write_Objects, std::vector<std::pair<std::string, KDR_Packed_Object>>>
{
public:
  static std::string class_type_tag() { return "msg_fs_write_objects"; }

  // Appends a copy of the path and of the packed object; the same path added twice
  // gives two entries.
  virtual void add_object(const std::string& path, const KDR_Packed_Object& packed);
};

class KDR_MSG_FS_Error : public KDR_MSG_Scalar<KDR_MSG_FS_Error, std::pair<KDR_Packed_Object, std::string>>
{
public:
  static std::string class_type_tag() { return "msg_fs_error"; }
};

// Configurations.

class KDR_MSG_FS_Read_Kadero_Conf : public KDR_MSG_Empty<KDR_MSG_FS_Read_Kadero_Conf>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_kadero_conf"; }
};

class KDR_MSG_FS_Kadero_Conf : public KDR_MSG_Scalar<KDR_MSG_FS_Kadero_Conf, KDR_Conf>
{
public:
  static std::string class_type_tag() { return "msg_fs_kadero_conf"; }
};

class KDR_MSG_FS_Read_Rply_Conf : public KDR_MSG_Empty<KDR_MSG_FS_Read_Rply_Conf>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_rply_conf"; }
};

class KDR_MSG_FS_Rply_Conf : public KDR_MSG_Scalar<KDR_MSG_FS_Rply_Conf, KDR_Conf>
{
public:
  static std::string class_type_tag() { return "msg_fs_rply_conf"; }
};

class KDR_MSG_FS_Backup_File : public KDR_MSG_Scalar<KDR_MSG_FS_Backup_File, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_backup_file"; }
};

class KDR_MSG_FS_Read_Conf_Backups : public KDR_MSG_Empty<KDR_MSG_FS_Read_Conf_Backups>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_conf_backups"; }
};

class KDR_MSG_FS_Conf_Backups : public KDR_MSG_Scalar<KDR_MSG_FS_Conf_Backups, std::vector<std::string>>
{
public:
  static std::string class_type_tag() { return "msg_fs_conf_backups"; }
};

class KDR_MSG_FS_Restore_Confs : public KDR_MSG_Scalar<KDR_MSG_FS_Restore_Confs, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_restore_confs"; }
};

class KDR_MSG_FS_Backup_Confs : public KDR_MSG_Scalar<KDR_MSG_FS_Backup_Confs, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_backup_confs"; }
};

// Text lines and zipping.

class KDR_MSG_FS_Zip_File : public KDR_MSG_Scalar<KDR_MSG_FS_Zip_File, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_zip_file"; }
};

class KDR_MSG_FS_Read_Lines : public KDR_MSG_Scalar<KDR_MSG_FS_Read_Lines, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_lines"; }
};

class KDR_MSG_FS_Read_Appended_Lines : public KDR_MSG_Scalar<KDR_MSG_FS_Read_Appended_Lines, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_read_appended_lines"; }
};

class KDR_MSG_FS_Lines : public KDR_MSG_Scalar<KDR_MSG_FS_Lines, KDR_FS_Path_Lines>
{
public:
  static std::string class_type_tag() { return "msg_fs_lines"; }
};

class KDR_MSG_FS_Appended_Lines : public KDR_MSG_Scalar<KDR_MSG_FS_Appended_Lines, KDR_FS_Path_Lines>
{
public:
  static std::string class_type_tag() { return "msg_fs_appended_lines"; }
};

class KDR_MSG_FS_Write_Lines : public KDR_MSG_Scalar<KDR_MSG_FS_Write_Lines, KDR_FS_Path_Lines>
{
public:
  static std::string class_type_tag() { return "msg_fs_write_lines"; }
};

class KDR_MSG_FS_Append_Lines : public KDR_MSG_Scalar<KDR_MSG_FS_Append_Lines, KDR_FS_Path_Lines>
{
public:
  static std::string class_type_tag() { return "msg_fs_append_lines"; }
};

// Lines to insert into the XML file at `path`, in three lists.
class KDR_MSG_FS_Insert_XML_Lines : public KDR_MSG_Empty<KDR_MSG_FS_Insert_XML_Lines>
{
public:
  static std::string class_type_tag() { return "msg_fs_insert_xml_lines"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::string path;
  std::vector<std::string> lines_1;
  std::vector<std::string> lines_2;
  std::vector<std::string> lines_3;
};

// Directory and zip-file scans.

class KDR_MSG_FS_Scan_Dir : public KDR_MSG_Scalar<KDR_MSG_FS_Scan_Dir, std::pair<std::string, bool>>
{
public:
  static std::string class_type_tag() { return "msg_fs_scan_dir"; }
};

// A request for a recursive listing: three strings and a flag.
class KDR_MSG_FS_ls_R : public KDR_MSG_Empty<KDR_MSG_FS_ls_R>
{
public:
  static std::string class_type_tag() { return "msg_fs_ls_R"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::string string_1;
  std::string string_2;
  std::string string_3;
  bool flag = false;
};

class KDR_MSG_FS_ls_R_Progress : public KDR_MSG_Scalar<KDR_MSG_FS_ls_R_Progress, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_ls_R_progress"; }
};

// The contents of the directory at `path`: a list of names and a listing.
class KDR_MSG_FS_Dir_Contents : public KDR_MSG_Empty<KDR_MSG_FS_Dir_Contents>
{
public:
  static std::string class_type_tag() { return "msg_fs_dir_contents"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::string path;
  std::vector<std::string> names;
  std::vector<KDR_FS_Listing_Entry> entries;
};

class KDR_MSG_FS_Scan_Zipfile : public KDR_MSG_Scalar<KDR_MSG_FS_Scan_Zipfile, std::string>
{
public:
  static std::string class_type_tag() { return "msg_fs_scan_zipfile"; }
};

// The contents of the zip file at `path`, one listing entry per item.
class KDR_MSG_FS_Zipfile_Contents : public KDR_MSG_Empty<KDR_MSG_FS_Zipfile_Contents>
{
public:
  static std::string class_type_tag() { return "msg_fs_zipfile_contents"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::string path;
  std::vector<KDR_FS_Listing_Entry> entries;
};

// Server state.

class KDR_MSG_FS_Queue_Status
  : public KDR_MSG_Scalar<KDR_MSG_FS_Queue_Status, std::map<unsigned, std::pair<std::string, unsigned>>>
{
public:
  static std::string class_type_tag() { return "msg_fs_queue_status"; }
};

class KDR_MSG_FServer_Discarded_Messages : public KDR_MSG_Scalar<KDR_MSG_FServer_Discarded_Messages, unsigned>
{
public:
  static std::string class_type_tag() { return "msg_fserver_discarded_messages"; }
};

class KDR_MSG_FS_Flush_Cache : public KDR_MSG_Empty<KDR_MSG_FS_Flush_Cache>
{
public:
  static std::string class_type_tag() { return "msg_fs_flush_cache"; }
};

#endif
