#include "command_line.h"
#include "photo_export.h"

#include <ace/OS_main.h>

#include <iostream>

int ace_main_i(int, ACE_TCHAR*[])
{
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
