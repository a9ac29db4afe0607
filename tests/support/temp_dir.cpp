/*
 * Gives each test a directory under the system temp directory, named after the suite, the test and
 * the process id. The directory is deleted with its contents when the object is destroyed.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

Temp_Dir::Temp_Dir()
{
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps concurrent runs of the same test in separate directories.
  dir_ = std::filesystem::temp_directory_path() / ("kdr_" + std::string(test->test_suite_name()) + "_" +
                                                   test->name() + "_" + std::to_string(::getpid()));
  // Anything left under the same name by an earlier run is removed first.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

Temp_Dir::~Temp_Dir()
{
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}
