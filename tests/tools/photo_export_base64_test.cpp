// The pair-table encoder against the plain six-bit one.
#include "photo_export.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Three bytes become four characters of six bits each, most significant first.
std::string six_bit_base64(const std::string& bytes)
{
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    unsigned group = 0;
    for (size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k)
      text += k <= n ? alphabet[group >> (18 - 6 * k) & 63] : '=';
  }
  return text;
}

std::string encoded(const std::string& bytes)
{
  return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
}

TEST(Base64, KnownTexts)
{
  const struct
  {
    std::string bytes, text;
  } rows[] = {
    {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {std::string(1, '\0'), "AA=="},
    {"foobar", "Zm9vYmFy"}, {"fooba", "Zm9vYmE="}, {"foob", "Zm9vYg=="}, {"\xff\xff\xfe", "///+"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(encoded(row.bytes), row.text) << row.text;
}

TEST(Base64, PairTableAgreesWithSixBitsOnEveryLengthAndRandomData)
{
  std::mt19937 generator(7);
  // Short and long lengths with every rest modulo 3 and modulo the six-byte step.
  for (size_t n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 47, 48, 49, 50, 4095, 4096, 4097, 100000}) {
    for (int round = 0; round < 3; ++round) {
      std::string bytes(n, '\0');
      for (char& c : bytes)
        c = static_cast<char>(generator());
      EXPECT_EQ(encoded(bytes), six_bit_base64(bytes)) << n;
    }
  }
  // Every value of a 12-bit half, at each of the four places of a six-byte step.
  std::string all;
  for (unsigned v = 0; v < 65536; ++v)
    all += {static_cast<char>(v >> 8), static_cast<char>(v), static_cast<char>(v * 7)};
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(encoded(all.substr(shift)), six_bit_base64(all.substr(shift))) << shift;
}

// The listing encodes long images a slice at a time; the text must not show the seams.
TEST(Base64, ListingEncodesLongImagesWhole)
{
  std::mt19937 generator(8);
  std::vector<KDR_Vehicle_Photo> photos;
  std::string expected = "<images>";
  int index = -1;
  for (size_t n : {49151, 49152, 49153, 150001}) {
    std::string image(n, '\0');
    for (char& c : image)
      c = static_cast<char>(generator());
    photos.emplace_back(Timestamp(1, 0), "", "", image);
    expected += "<image index=\"" + std::to_string(index++) + "\">" + six_bit_base64(image) + "</image>";
  }
  expected += "</images>";
  std::ostringstream listing;
  std::streambuf* const standard = std::cout.rdbuf(listing.rdbuf());
  write_photos_xml(KDR_Vehicle_Photos(Timestamp(0, 0), photos, 0.0f, 0));
  std::cout.rdbuf(standard);
  EXPECT_TRUE(listing.str() == expected);
}

} // namespace
