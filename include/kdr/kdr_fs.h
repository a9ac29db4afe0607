#ifndef KDR_FS_H
#define KDR_FS_H

#include <stdexcept>
#include <string>

// The file store's exception.
class file_error : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

#endif
