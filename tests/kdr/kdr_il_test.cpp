#include "kdr/kdr_il.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T>
T read(const std::string& bytes, unsigned version, T object = T())
{
  InputBytes data(bytes);
  object.demarshal(data.in, version, false);
  return object;
}

KDR_IL_Knot knot(float position, float value, Intrvl<float> range_1, Intrvl<float> range_2)
{
  KDR_IL_Knot k;
  k.position = position;
  k.value = value;
  k.range_1 = range_1;
  k.range_2 = range_2;
  return k;
}

TEST(KdrIlKnot, BodyIsSixFloats)
{
  const KDR_IL_Knot k = knot(1, 2, {3, 4}, {-1, 0.5f});
  const std::string bytes = hex("0000803f 00000040 00004040 00008040 000080bf 0000003f");
  EXPECT_EQ(to_hex(body_of(k)), to_hex(bytes));
  EXPECT_EQ(body_of(k, 3), std::string(1, '\0') + bytes);
  for (unsigned version : {1u, 50u}) {
    const KDR_IL_Knot back = read<KDR_IL_Knot>(bytes, version);
    EXPECT_EQ(body_of(back), bytes) << version;
  }
}

TEST(KdrIlKnot, StoredRangesAreRebuilt)
{
  // A range stored upside down reads back as its lower bound twice.
  const KDR_IL_Knot back = read<KDR_IL_Knot>(hex("00000000 00000000 0000a040 00000040 00000040 0000a040"), 50);
  EXPECT_EQ(back.range_1.lower(), 5);
  EXPECT_EQ(back.range_1.upper(), 5);
  EXPECT_EQ(back.range_2.lower(), 2);
  EXPECT_EQ(back.range_2.upper(), 5);

  // Bounds the stream cannot supply keep their values.
  InputBytes data(hex("0000803f 00000040 00004040"));
  KDR_IL_Knot cut = knot(0, 0, {-2, 7}, {8, 9});
  EXPECT_FALSE(cut.demarshal(data.in, 50, false));
  EXPECT_EQ(cut.range_1.lower(), 3);
  EXPECT_EQ(cut.range_1.upper(), 7);
  EXPECT_EQ(cut.range_2.lower(), 8);
  EXPECT_EQ(cut.range_2.upper(), 9);
}

TEST(KdrIlKnot, CopiesGetAFreshObjectPart)
{
  Object_State<KDR_IL_Knot> source;
  source.position = 4;
  source.range_2 = {1, 2};
  source.set_state(Timestamp(3, 4), "stored", {"line"});

  const std::unique_ptr<KDR_Object> clone(source.clone());
  const KDR_IL_Knot copy(source);
  for (const KDR_Object* o : {static_cast<const KDR_Object*>(clone.get()), static_cast<const KDR_Object*>(&copy)}) {
    EXPECT_EQ(body_of(*o), body_of(source));
    EXPECT_NE(o->timestamp().seconds(), 3) << "the time of copying";
    EXPECT_EQ(o->name(), o->timestamp().str("-", true) + ".il_knot");
    EXPECT_TRUE(lines_of(*o).empty());
  }

  // Assignment takes the time and the stored name, not the lines.
  KDR_IL_Knot assigned;
  assigned = source;
  EXPECT_EQ(body_of(assigned), body_of(source));
  EXPECT_EQ(assigned.timestamp().seconds(), 3);
  EXPECT_EQ(assigned.name(), "stored");
  EXPECT_TRUE(lines_of(assigned).empty());
}

} // namespace
