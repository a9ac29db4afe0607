#ifndef TESTS_SUPPORT_OBJECT_STATE_H
#define TESTS_SUPPORT_OBJECT_STATE_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_packed_object.h"

#include <string>
#include <vector>

// An object of class T whose KDR_Object part (time, stored name, lines) a test
// can set, to see what copies and clones of T keep.
template <class T>
class Object_State : public T
{
public:
  void set_state(const Timestamp& t, const std::string& stored_name, const std::vector<std::string>& lines)
  {
    this->timestamp_ = t;
    this->name_ = stored_name;
    this->lines_ = lines;
  }
};

// The lines_ of any object: they travel beside the body in the packed form.
inline std::vector<std::string> lines_of(const KDR_Object& object)
{
  return KDR_Packed_Object(object, false).lines();
}

#endif
