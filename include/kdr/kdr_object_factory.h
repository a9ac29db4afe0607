#ifndef KDR_OBJECT_FACTORY_H
#define KDR_OBJECT_FACTORY_H

#include "kdr/kdr_object.h"

#include <string>
#include <vector>

namespace kdr_object {

// One creatable class: its tag and its default construction.
struct Factory_Row
{
  std::string (*tag)();
  KDR_Object* (*create)();
};

// The rows in the order the factory tests them.
const std::vector<Factory_Row>& factory_table();

// A new default object of the class whose type tag is `tag`, owned by the caller.
KDR_Object* factory(const std::string& tag);
// The same object, filled from text lines.
KDR_Object* factory(const std::string& tag, const std::vector<std::string>& _lines);
// Whether objects of the class are stored as text files.
bool is_text_class(const std::string& tag);

} // namespace kdr_object

#endif
