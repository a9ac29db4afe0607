/*
 * Checks that each file-name and path constant holds the whole expected text, including the
 * relative and absolute directory prefixes.
 */
#include "kdr/kdr_fs_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(FsPaths, JoinedNamesAndPathsComeOutWhole) {
    // Pairing pointers to the constants with literals lets one loop check all thirteen.
    const std::pair<const std::string*, const char*> joined[] = {
        {&k_kadero_conf, "kadero.conf"},
        {&k_kadero_conf_path, "../conf/kadero.conf"},
        {&k_modules_conf, "modules.conf"},
        {&k_site_conf, "site.conf"},
        {&k_vehicle_classes_conf, "vehicle_classes.conf"},
        {&k_strips_conf, "strips.conf"},
        {&k_mp_factors_conf, "mp_factors.conf"},
        {&k_mp_time_factors_conf, "mp_time_factors.conf"},
        {&k_reconstruct_conf, "reconstruct.conf"},
        {&k_state_files_conf, "state_files.conf"},
        {&k_logger_log, "logger.log"},
        {&k_logger_log_path, "../log/logger.log"},
        {&k_rply_conf_path, "/usr/rply/rply.conf"},
    };
    for (const auto& [constant, value] : joined) EXPECT_EQ(*constant, value);
}
