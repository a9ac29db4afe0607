/*
 * Reads the process's own argument list from /proc/self/cmdline on each call, splitting it at NUL
 * bytes, and finds the executable's directory through the /proc/self/exe link.
 */
#include "command_line.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <climits>
#include <unistd.h>

namespace {

std::vector<std::string> arguments()
{
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\0', start);
    args.push_back(text.substr(start, end - start));
    // The last argument ends in a NUL, so the loop stops at the end of the text with no empty
    // extra argument; text without that terminator is taken up to its end.
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return args;
}

} // namespace

unsigned param_count()
{
  const size_t n = arguments().size();
  // Argument 0 is the program itself and is not counted.
  return n == 0 ? 0 : static_cast<unsigned>(n - 1);
}

std::string param_str(unsigned i)
{
  const std::vector<std::string> args = arguments();
  return i < args.size() ? args[i] : std::string();
}

std::string executable_dir()
{
  char path[PATH_MAX];
  // readlink writes no terminator, so the length it returns bounds the string.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0)
    return std::string();
  const std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos)
    return std::string();
  // An executable that sits directly in the root gets "/" as its directory.
  return slash == 0 ? "/" : exe.substr(0, slash);
}
