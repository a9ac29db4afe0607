#ifndef KDR_OBJECT_IMPL_H
#define KDR_OBJECT_IMPL_H

#include "kdr/kdr_object.h"

#include <string>

// The operations every concrete class has in the same shape: creation of a default
// object, a copy through the class's own copy constructor, its tag (the class's
// static class_type_tag()) and the format version it writes. A class derives from
// KDR_Object_Impl<Class> (or KDR_Object_Impl<Class, Base> for an intermediate base)
// and keeps only its fields, its form and what makes it special.
template <class Derived, class Base = KDR_Object>
class KDR_Object_Impl : public Base
{
public:
  using Base::Base;

  KDR_Object* create() const override { return new Derived; }
  KDR_Object* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
  std::string type_tag() const override { return Derived::class_type_tag(); }
  unsigned version() const override { return 50; }
};

#endif
