#include "kdr/kdr_messages.h"

#include "kdr/kdr_buf.h"
#include "kdr/kdr_conf.h"
#include "kdr/kdr_packed_object.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

class Test_Empty_Message : public KDR_MSG_Empty<Test_Empty_Message>
{
public:
  static std::string class_type_tag() { return "msg_test_empty"; }
};

template <class T>
class Test_Message : public KDR_MSG_Scalar<Test_Message<T>, T>
{
public:
  using KDR_MSG_Scalar<Test_Message<T>, T>::KDR_MSG_Scalar;
  static std::string class_type_tag() { return "msg_test"; }
};

// What the framed body of `message` reads back to: written after `shift` octets,
// read at `version` into a fresh message.
template <class M>
std::string read_back(const M& message, size_t shift, unsigned version = 50)
{
  ACE_OutputCDR out = kdr_output_cdr();
  write_shift(out, shift);
  message.marshal_with_length(out);
  InputBytes data(cdr_bytes(out));
  data.in.skip_bytes(shift);
  M back;
  back.demarshal_with_length(data.in, version, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(data.in.length(), 0u);
  return body_of(back, shift);
}

// The default body of a payload type, and a value of it that writes and reads back
// at every start offset; reading the default body over that value empties it again.
template <class T>
void check_payload(const std::string& default_hex, const T& sample)
{
  SCOPED_TRACE(typeid(T).name());
  const Test_Message<T> empty;
  EXPECT_EQ(to_hex(body_of(empty)), to_hex(hex(default_hex)));
  const Test_Message<T> filled(sample);
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(to_hex(read_back(filled, shift)), to_hex(body_of(filled, shift))) << "shift " << shift;
  EXPECT_NE(body_of(filled), body_of(empty));
  Test_Message<T> overwritten(sample);
  InputBytes data(body_of(empty));
  overwritten.demarshal(data.in, 50, false);
  EXPECT_EQ(to_hex(body_of(overwritten)), to_hex(body_of(empty)));
}

KDR_Packed_Object sample_packed()
{
  KDR_Buf buf;
  buf.bytes = {'a', 'b', 'c'};
  return KDR_Packed_Object(buf, false);
}

KDR_Conf sample_conf()
{
  KDR_Conf conf;
  conf.object_lines({"[s]", "k=v"});
  return conf;
}

using Process_Status = std::map<std::string, std::pair<bool, float>>;
using Queue_Status = std::map<std::string, unsigned>;

TEST(MessagePayloads, EveryPayloadTypeDefaultsAndRoundTrips)
{
  const std::string zero = "00000000";
  const std::string packed = zero + zero + zero + zero + zero + zero;
  check_payload<std::string>(zero, "abc");
  check_payload<std::pair<std::string, std::vector<std::string>>>(zero + zero, {"a", {"", "bc"}});
  check_payload<std::pair<std::string, KDR_Packed_Object>>(zero + packed, {"p", sample_packed()});
  check_payload<ACE_Time_Value>(zero + zero, ACE_Time_Value(-5, -7));
  check_payload<std::pair<std::pair<std::string, bool>, std::pair<std::pair<unsigned, unsigned>, std::pair<float, unsigned>>>>(
    zero + "00000000" + zero + zero + zero + zero, {{"r", true}, {{1, 2}, {0.5f, 3}}});
  check_payload<std::pair<std::pair<std::string, std::string>, std::pair<bool, int>>>(zero + zero + "00000000" + zero,
                                                                                      {{"a", "bc"}, {true, -1}});
  check_payload<std::vector<unsigned>>(zero, {7, 9});
  check_payload<float>(zero, -1.5f);
  check_payload<std::vector<Timestamp>>(zero, {Timestamp(1, 2), Timestamp(-3, 0)});
  check_payload<std::pair<std::string, std::vector<std::pair<float, std::pair<float, unsigned>>>>>(
    zero + zero, {"p", {{0.25f, {0.5f, 4}}}});
  check_payload<std::pair<std::string, std::vector<float>>>(zero + zero, {"f", {1.0f, 2.0f}});
  check_payload<std::vector<std::string>>(zero, {"x", "yz"});
  check_payload<KDR_Conf>("08000000 01000000" + zero, sample_conf());
  check_payload<std::vector<std::pair<std::string, KDR_Packed_Object>>>(zero, {{"a", sample_packed()}, {"b", {}}});
  check_payload<std::pair<std::string, std::vector<char>>>(zero + zero, {"b", {'\0', 'x'}});
  check_payload<std::pair<KDR_Packed_Object, std::string>>(packed + zero, {sample_packed(), "e"});
  check_payload<std::pair<std::string, std::vector<KDR_Packed_Object>>>(zero + zero, {"s", {sample_packed()}});
  check_payload<unsigned>(zero, 0xfffffffeu);
  check_payload<std::map<unsigned, std::pair<std::string, unsigned>>>(zero, {{2, {"q", 5}}, {1, {"", 0}}});
  check_payload<std::pair<Process_Status, Queue_Status>>(zero + zero, {{{"p", {true, 1.0f}}}, {{"q", 2}}});
  check_payload<Process_Status>(zero, {{"b", {false, 2.0f}}, {"a", {true, 0.5f}}});
  check_payload<Queue_Status>(zero, {{"b", 1}, {"a", 2}});
  check_payload<std::pair<std::string, std::string>>(zero + zero, {"a", "b"});
  check_payload<std::pair<std::string, bool>>(zero + "00", {"a", true});
}

} // namespace
