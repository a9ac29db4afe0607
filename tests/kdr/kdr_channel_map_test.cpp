/*
 * Checks the channel name map's body: a name count, then each name as a length word and its
 * characters, with every length word aligned to four from the stream start. Reading replaces the
 * names, while a refused count leaves them untouched.
 */
#include "kdr/kdr_channel_map.h"

#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace {

KDR_Channel_Map five_names()
{
  KDR_Channel_Map map;
  map.names_ = {"1", "2", "3", "4", "5"};
  return map;
}

TEST(KdrChannelMap, TwoNames)
{
  KDR_Channel_Map map;
  EXPECT_EQ(map.type_tag(), "map");
  map.names_ = {"a", "bc"};
  // Each length starts at a multiple of 4 from the stream start.
  const struct
  {
    size_t shift;
    const char* bytes;
  } rows[] = {
    {0, "02000000 01000000 61 000000 02000000 6263"},
    {1, "000000 02000000 01000000 61 000000 02000000 6263"},
    {3, "00 02000000 01000000 61 000000 02000000 6263"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(to_hex(body_of(map, row.shift)), to_hex(hex(row.bytes))) << row.shift;
    // The stream begins with as many zero bytes as the writer's shift and skips them, so alignment
    // is measured from the same start as when the bytes were written.
    InputBytes data(std::string(row.shift, '\0') + hex(row.bytes));
    data.in.skip_bytes(row.shift);
    // Starting from five names shows that reading replaces the list rather than extending it.
    KDR_Channel_Map back = five_names();
    back.demarshal(data.in, 50, false);
    EXPECT_EQ(back.names_, map.names_) << row.shift;
  }
}

TEST(KdrChannelMap, CountsTheStreamCannotBackAreRefused)
{
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"no count", hex("0200"), "Invalid ACE_Message_Block contents"},
    {"above the limit", hex("01000001"), "Demarshalled length exceeds limit"},
    {"more names than bytes", hex("ffff0000 00000000"), "Invalid ACE_Message_Block contents"},
  };
  for (const auto& row : rows) {
    KDR_Channel_Map map = five_names();
    InputBytes data(row.bytes);
    EXPECT_EQ(error_of([&] { map.demarshal(data.in, 50, false); }), row.error) << row.what;
    // A refused count leaves all five previous names in place.
    EXPECT_EQ(map.names_, five_names().names_) << row.what;
  }
}

} // namespace
