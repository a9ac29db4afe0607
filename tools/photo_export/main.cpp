#include "command_line.h"
#include "photo_export.h"

#include <ace/OS_main.h>

#include <csignal>
#include <iostream>

#include <unistd.h>

namespace {

// Stored files are mapped, not read: a file that another process truncates while
// the tool reads it raises SIGBUS on the pages it lost. That is a failure to read
// the file like any other, and it comes before anything is printed.
void unreadable_file(int)
{
  static const char text[] = "Unexpected error\n";
  (void)!::write(STDOUT_FILENO, text, sizeof text - 1);
  ::_exit(0);
}

} // namespace

int ace_main_i(int, ACE_TCHAR*[])
{
  std::signal(SIGBUS, unreadable_file);
  // Without an argument the path is the executable's directory, which cannot be
  // read as an object: the run then reports failure.
  std::string path = executable_dir();
  if (param_count() > 0)
    path = param_str(1);
  try {
    print_vehicle_photos(path);
  }
  catch (...) {
    std::cout << "Unexpected error" << std::endl;
  }
  return 0;
}

int ACE_TMAIN(int argc, ACE_TCHAR* argv[])
{
  return ace_main_i(argc, argv);
}
