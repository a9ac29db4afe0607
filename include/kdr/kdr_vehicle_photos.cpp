/*
 * Serialises single vehicle photos and the set of photos taken of one vehicle. A photo is its
 * time, two texts and its image bytes, written and read in that order. The set writes its time,
 * value and number, then a photo count and each photo with its length. Its demarshal reads the
 * same sequence and throws on damaged input. The constructors from a packed object fill the set
 * through unpack.
 */
#include "kdr/kdr_vehicle_photos.h"

#include "kdr/kdr_marshal_demarshal.h"

KDR_Vehicle_Photo::KDR_Vehicle_Photo(const Timestamp& photo_time, const std::string& text1, const std::string& text2,
                                     const std::string& image)
  : photo_time_(photo_time), text1_(text1), text2_(text2), image_(image)
{
}

std::string KDR_Vehicle_Photo::class_type_tag()
{
  return "vehiclephoto";
}

Timestamp KDR_Vehicle_Photo::timestamp() const
{
  return photo_time_;
}

bool KDR_Vehicle_Photo::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, photo_time_);
  marshal_item(out, text1_);
  marshal_item(out, text2_);
  marshal_item(out, image_);
  return out.good_bit();
}

bool KDR_Vehicle_Photo::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, photo_time_, version);
  demarshal_item(in, text1_, version);
  demarshal_item(in, text2_, version);
  demarshal_item(in, image_, version);
  return in.good_bit();
}

std::string KDR_Vehicle_Photo::name() const
{
  // Both classes build their names the same way, the time text then a dot and the type tag, so a
  // photo and its set with the same time differ only by tag.
  return photo_time_.str("-", true) + "." + type_tag();
}

std::string KDR_Vehicle_Photo::image() const
{
  return image_;
}

KDR_Vehicle_Photos::KDR_Vehicle_Photos(const Timestamp& photo_time, const std::vector<KDR_Vehicle_Photo>& photos,
                                       const float& value, const unsigned& number)
  : photo_time_(photo_time), photos_(photos), value_(value), number_(number)
{
}

KDR_Vehicle_Photos::KDR_Vehicle_Photos(const KDR_Packed_Object& packed)
{
  unpack(packed, false);
}

KDR_Vehicle_Photos::KDR_Vehicle_Photos(KDR_Packed_Object&& packed)
{
  unpack(std::move(packed), false);
}

std::string KDR_Vehicle_Photos::class_type_tag()
{
  return "vehiclephotos";
}

bool KDR_Vehicle_Photos::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, photo_time_);
  marshal_item(out, value_);
  marshal_item(out, number_);
  // The count tells demarshal how many length-prefixed photos follow.
  marshal_item(out, static_cast<unsigned>(photos_.size()));
  for (const KDR_Vehicle_Photo& photo : photos_)
    photo.marshal_with_length(out);
  return out.good_bit();
}

bool KDR_Vehicle_Photos::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, photo_time_, version);
  demarshal_item(in, value_, version);
  demarshal_item(in, number_, version);
  // Damaged data ends the reading: a count that cannot be read, one that the bytes
  // left cannot hold, or a photo whose items cannot be read.
  ACE_CDR::ULong count = 0;
  if (!demarshal_item(in, count, version) || !in.good_bit())
    throw_invalid_block_contents();
  check_count(in, count, min_element_size<KDR_Vehicle_Photo>(version), 0);
  // Photos are appended to any already held, so the reserve adds to the current size.
  photos_.reserve(photos_.size() + count);
  for (ACE_CDR::ULong i = 0; i < count; ++i) {
    // from marks where this photo's bytes begin; it is passed to release_read_payload once the
    // photo has been stored in photos_.
    const char* const from = in.rd_ptr();
    KDR_Vehicle_Photo photo;
    photo.demarshal_with_length(in, version, false);
    if (!in.good_bit())
      throw_invalid_block_contents();
    photos_.push_back(std::move(photo));
    release_read_payload(in, from);
  }
  return in.good_bit();
}

std::string KDR_Vehicle_Photos::name() const
{
  return photo_time_.str("-", true) + "." + type_tag();
}

unsigned KDR_Vehicle_Photos::size() const
{
  return static_cast<unsigned>(photos_.size());
}

const KDR_Vehicle_Photo& KDR_Vehicle_Photos::photo(const unsigned& i) const
{
  return photos_[i];
}
