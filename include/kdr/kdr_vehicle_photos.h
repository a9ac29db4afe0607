#ifndef KDR_VEHICLE_PHOTOS_H
#define KDR_VEHICLE_PHOTOS_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "kdr/kdr_packed_object.h"
#include "utils/timestamp.h"

#include <string>
#include <vector>

// One picture taken of a vehicle at the weighing site.
class KDR_Vehicle_Photo : public KDR_Object_Impl<KDR_Vehicle_Photo>
{
public:
  KDR_Vehicle_Photo() = default;
  KDR_Vehicle_Photo(const Timestamp& photo_time, const std::string& text1, const std::string& text2,
                    const std::string& image);

  static std::string class_type_tag();

  Timestamp timestamp() const override;
  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;

  std::string image() const;
  // The image without a copy, for large pictures.
  const std::string& image_bytes() const { return image_; }
  const Timestamp& photo_time() const { return photo_time_; }
  const std::string& text1() const { return text1_; }
  const std::string& text2() const { return text2_; }

private:
  Timestamp photo_time_;
  std::string text1_;
  std::string text2_;
  std::string image_;
};

// The photos taken of one vehicle around a weighing event.
class KDR_Vehicle_Photos : public KDR_Object_Impl<KDR_Vehicle_Photos>
{
public:
  KDR_Vehicle_Photos() = default;
  KDR_Vehicle_Photos(const Timestamp& photo_time, const std::vector<KDR_Vehicle_Photo>& photos, const float& value,
                     const unsigned& number);
  explicit KDR_Vehicle_Photos(const KDR_Packed_Object& packed);
  // Unpacks and drops the packed payload once it is inflated.
  explicit KDR_Vehicle_Photos(KDR_Packed_Object&& packed);

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;

  unsigned size() const;
  // `i` must be below size().
  const KDR_Vehicle_Photo& photo(const unsigned& i) const;

  const Timestamp& photo_time() const { return photo_time_; }
  float value() const { return value_; }
  unsigned number() const { return number_; }

private:
  Timestamp photo_time_;
  std::vector<KDR_Vehicle_Photo> photos_;
  float value_ = 0;
  unsigned number_ = 0;
};

#endif
