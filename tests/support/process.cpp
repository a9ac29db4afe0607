/*
 * Runs a command through the shell with popen, collects all of its standard output and records its
 * exit status.
 */
#include "support/process.h"

#include <sys/wait.h>

#include <cstdio>

Process_Result run_shell(const std::string& command)
{
  Process_Result result;
  FILE* pipe = ::popen(command.c_str(), "r");
  // When popen fails, out stays empty and status keeps its default of -1.
  if (pipe == nullptr)
    return result;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
    result.out.append(buf, n);
  const int status = ::pclose(pipe);
  // A process ended by a signal reports -1 instead of an exit code.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
