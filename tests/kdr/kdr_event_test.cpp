#include "kdr/kdr_event.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(KdrModuleTraceItem, BodyAtEveryOffsetAndVersion)
{
  KDR_Module_Trace_Item item;
  EXPECT_EQ(item.type_tag(), "module_trace_item");
  EXPECT_EQ(item.version(), 50u);
  EXPECT_NE(item.time.seconds(), 0) << "a new entry holds the current time";
  item.text_1 = "ab";
  item.time = Timestamp(0x11223344, 5);
  const std::string body = hex("02000000 6162 0000 00000000 44332211 05000000");
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(to_hex(body_of(item, shift)), to_hex(std::string((4 - shift) % 4, '\0') + body)) << shift;
  // Every version reads the same three items.
  for (unsigned version : {1u, 41u, 50u}) {
    InputBytes data(body);
    KDR_Module_Trace_Item back;
    back.text_2 = "old";
    back.demarshal(data.in, version, false);
    EXPECT_EQ(back.text_1, "ab");
    EXPECT_EQ(back.text_2, "");
    EXPECT_EQ(back.time.seconds(), 0x11223344);
    EXPECT_EQ(back.time.microseconds(), 5);
    EXPECT_EQ(data.in.length(), 0u);
  }
}

TEST(KdrModuleTraceItem, CopiesEveryField)
{
  Object_State<KDR_Module_Trace_Item> item;
  item.set_state(Timestamp(1, 2), "stored", {"line"});
  item.text_1 = "a";
  item.text_2 = "b";
  item.time = Timestamp(3, 4);
  const std::unique_ptr<KDR_Object> clone(item.clone());
  const auto& copy = dynamic_cast<const KDR_Module_Trace_Item&>(*clone);
  EXPECT_EQ(body_of(copy), body_of(item));
  EXPECT_EQ(copy.timestamp().seconds(), 1);
  EXPECT_EQ(copy.name(), "stored");
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});
}

} // namespace
