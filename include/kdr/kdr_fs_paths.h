#ifndef KDR_FS_PATHS_H
#define KDR_FS_PATHS_H

// Names of the files and directories of the file store's layout.

#include <string>

// Kinds of stored file, used as file-name extensions without the point.
extern const std::string k_conf_ext;
extern const std::string k_nacq_ext;
extern const std::string k_nafc_ext;
extern const std::string k_nswd_ext;
extern const std::string k_xml_ext;
extern const std::string k_aux_ext;
extern const std::string k_jpg_ext;
extern const std::string k_log_ext;
extern const std::string k_stat_ext;
extern const std::string k_ziplist_ext;
extern const std::string k_arclist_ext;
extern const std::string k_list_ext;
extern const std::string k_zip_ext;
extern const std::string k_msg_ext;

// Configuration files; the directory is relative to the working directory.
extern const std::string k_conf_dir;
extern const std::string k_kadero_conf;
extern const std::string k_kadero_conf_path;
extern const std::string k_modules_conf;
extern const std::string k_site_conf;
extern const std::string k_vehicle_classes_conf;
extern const std::string k_strips_conf;
extern const std::string k_mp_factors_conf;
extern const std::string k_mp_time_factors_conf;
extern const std::string k_reconstruct_conf;
extern const std::string k_state_files_conf;
extern const std::string k_rcs_txt;

// The logger's file; the directory is relative to the working directory.
extern const std::string k_log_dir;
extern const std::string k_logger_log;
extern const std::string k_logger_log_path;

// The name given to a new site.
extern const std::string k_default_new_site;

// The rply configuration file, and the store's subdirectories of configuration and log files.
extern const std::string k_usr_dir;
extern const std::string k_rply_conf_path;
extern const std::string k_conf_subdir;
extern const std::string k_log_subdir;

#endif
