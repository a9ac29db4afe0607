/*
 * Defines the shared file extensions, the configuration and log file names, and the paths built
 * from them.
 */
#include "kdr/kdr_fs_paths.h"

const std::string k_conf_ext = "conf";
const std::string k_nacq_ext = "nacq";
const std::string k_nafc_ext = "nafc";
const std::string k_nswd_ext = "nswd";
const std::string k_xml_ext = "xml";
const std::string k_aux_ext = "aux";
const std::string k_jpg_ext = "jpg";
const std::string k_log_ext = "log";
const std::string k_stat_ext = "stat";
const std::string k_ziplist_ext = "ziplist";
const std::string k_arclist_ext = "arclist";
const std::string k_list_ext = "list";
const std::string k_zip_ext = "zip";
const std::string k_msg_ext = "msg";

// Relative to the working directory of the process, as is the log directory below.
const std::string k_conf_dir = "../conf";
// The composed constants need the ones above them to be initialized first. This holds because
// namespace-scope objects in one file are initialized in order of definition; code in other files
// that reads them during its own static initialization has no such guarantee.
const std::string k_kadero_conf = "kadero." + k_conf_ext;
const std::string k_kadero_conf_path = k_conf_dir + "/" + k_kadero_conf;
const std::string k_modules_conf = "modules." + k_conf_ext;
const std::string k_site_conf = "site." + k_conf_ext;
const std::string k_vehicle_classes_conf = "vehicle_classes." + k_conf_ext;
const std::string k_strips_conf = "strips." + k_conf_ext;
const std::string k_mp_factors_conf = "mp_factors." + k_conf_ext;
const std::string k_mp_time_factors_conf = "mp_time_factors." + k_conf_ext;
const std::string k_reconstruct_conf = "reconstruct." + k_conf_ext;
const std::string k_state_files_conf = "state_files." + k_conf_ext;
const std::string k_rcs_txt = "rcs.txt";

const std::string k_log_dir = "../log";
const std::string k_logger_log = "logger." + k_log_ext;
const std::string k_logger_log_path = k_log_dir + "/" + k_logger_log;

const std::string k_default_new_site = "default_new_site";

const std::string k_usr_dir = "/usr";
// Absolute, unlike the configuration and log directories above.
const std::string k_rply_conf_path = k_usr_dir + "/rply/rply." + k_conf_ext;
const std::string k_conf_subdir = "/conf";
const std::string k_log_subdir = "/log";
