#ifndef KDR_OBJECT_H
#define KDR_OBJECT_H

#include "utils/timestamp.h"

#include <ace/CDR_Stream.h>

#include <string>
#include <vector>

class KDR_Packed_Object;

// Base of every record the system stores or exchanges. The order of the virtual
// operations is fixed; derived classes append theirs after add_to_average.
class KDR_Object
{
public:
  KDR_Object() = default;
  KDR_Object(const KDR_Object&) = default;
  // Copies the time and the stored name; the destination keeps its own lines.
  KDR_Object& operator=(const KDR_Object& other);
  virtual ~KDR_Object() = default;

  virtual KDR_Object* create() const;
  virtual KDR_Object* clone() const;
  virtual Timestamp timestamp() const;
  virtual bool marshal(ACE_OutputCDR& out) const = 0;
  virtual bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) = 0;
  virtual bool marshal_with_length(ACE_OutputCDR& out) const;
  virtual bool demarshal_with_length(ACE_InputCDR& in, const unsigned& version, const bool& flag);
  virtual std::string type_tag() const = 0;
  virtual unsigned version() const = 0;
  virtual std::string type() const;
  virtual std::string name() const;
  virtual void set_name(const std::string& name);
  virtual std::vector<std::string> object_lines() const;
  virtual void object_lines(const std::vector<std::string>& lines);
  virtual void add_to_average(const KDR_Object& other, const bool& flag);

  void assign_name(const std::string& name);
  // Fills this object from a packed object of its class; `flag` goes to the body reader.
  void unpack(const KDR_Packed_Object& packed, const bool& flag);
  // The same, dropping the packed payload as soon as it is inflated, so that a large
  // object never holds its compressed bytes, its raw payload and its fields at once.
  void unpack(KDR_Packed_Object&& packed, const bool& flag);

protected:
  friend class KDR_Packed_Object;
  // Writes and reads the time, stored name and lines of the objects it holds.
  friend class KDR_SWU;

  Timestamp timestamp_;
  std::string name_;
  std::vector<std::string> lines_;

private:
  // Unpacks; when `drop_payload` is given, its payload is dropped once inflated.
  void unpack_payload(const KDR_Packed_Object& packed, KDR_Packed_Object* drop_payload, const bool& flag);
};

#endif
