#ifndef PHOTO_EXPORT_H
#define PHOTO_EXPORT_H

#include "kdr/kdr_vehicle_photos.h"

#include <string>

// The standard base64 alphabet.
extern const std::string base64_chars;

// Base64 of the bytes, with padding and without line breaks.
std::string base64_encode(const unsigned char* bytes, unsigned length);

// Writes the "<images>" element of the photos to standard output, without a line end.
void write_photos_xml(const KDR_Vehicle_Photos& photos);

// Reads the stored object at `path` and prints its photos, or nothing when it
// is not a photo list, then a line end.
void print_vehicle_photos(const std::string& path);

#endif
