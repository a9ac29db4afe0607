#ifndef TESTS_SUPPORT_PROCESS_H
#define TESTS_SUPPORT_PROCESS_H

#include <string>

struct Process_Result
{
  std::string out;
  int status = -1;  // the exit status, or -1 when the process did not exit normally
};

// Runs a shell command and collects its standard output.
Process_Result run_shell(const std::string& command);

#endif
