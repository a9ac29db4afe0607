#ifndef PHOTO_EXPORT_COMMAND_LINE_H
#define PHOTO_EXPORT_COMMAND_LINE_H

#include <string>

// The process's own command line, as the operating system recorded it.

// Number of arguments after the program name.
unsigned param_count();
// Argument i (0 is the program); empty when there is no such argument.
std::string param_str(unsigned i);
// Directory of the running executable, without a trailing separator ("/" stays "/").
std::string executable_dir();

#endif
