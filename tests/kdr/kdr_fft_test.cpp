/*
 * Tests how KDR_Spectrum and KDR_PSD turn into and back from their body bytes, comparing each body
 * with a hex string and reading hex back into objects. Each read starts from an object already
 * holding other values, so a pass shows every field was replaced. Other tests feed damaged counts
 * to check which error comes out and what state is left behind, how a PSD orders its spectra by
 * key, and how framing changes with the version passed to the reader.
 */
#include "kdr/kdr_fft.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace {

// Builds a spectrum from its three fields; it serves both as an expected row and as stale starting
// state for reads.
KDR_Spectrum spectrum(const std::vector<float>& values, unsigned counter, float scalar)
{
  KDR_Spectrum s;
  s.values_ = values;
  s.counter_ = counter;
  s.scalar_ = scalar;
  return s;
}

TEST(KdrSpectrum, BodyBothWays)
{
  const struct
  {
    const char* what;
    KDR_Spectrum spectrum;
    const char* bytes;
  } rows[] = {
    {"default", KDR_Spectrum(), "00000000 00000000 00000000"},
    {"two values", spectrum({1, 2}, 3, 0.5f), "02000000 0000803f 00000040 03000000 0000003f"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.spectrum.type_tag(), "spectrum");
    EXPECT_EQ(to_hex(body_of(row.spectrum)), to_hex(hex(row.bytes))) << row.what;
    // Reading into a spectrum that already holds three values, counter 9 and scalar 9 shows that
    // the read replaces the whole vector rather than appending to it or keeping old entries; 50 is
    // the version handed to the reader.
    const KDR_Spectrum back = read_body(hex(row.bytes), 50, spectrum({7, 7, 7}, 9, 9));
    EXPECT_EQ(back.values_, row.spectrum.values_) << row.what;
    EXPECT_EQ(back.counter_, row.spectrum.counter_) << row.what;
    EXPECT_EQ(back.scalar_, row.spectrum.scalar_) << row.what;
  }
}

TEST(KdrSpectrum, DamagedValueCounts)
{
  // The first input is too short to hold its count. The second trips the length limit. The third
  // passes the limit but is still refused as invalid contents, so the two checks give distinct
  // messages.
  EXPECT_EQ(error_of([] { read_body<KDR_Spectrum>(hex("010000"), 50); }), "Invalid ACE_Message_Block contents");
  EXPECT_EQ(error_of([] { read_body<KDR_Spectrum>(hex("01000001"), 50); }), "Demarshalled length exceeds limit");
  EXPECT_EQ(error_of([] { read_body<KDR_Spectrum>(hex("00100000 00000000 00000000"), 50); }),
            "Invalid ACE_Message_Block contents");
}

// Key 2 before key 7; the spectrum under 7 is the default one.
const std::string two_spectra = hex(
  "02000000"
  "02000000 10000000 01000000 0000803f 04000000 0000003f"
  "07000000 0c000000 00000000 00000000 00000000");

// Key 7 is inserted before key 2, yet the expected bytes list 2 first, so marshalling follows the
// map's key order, not insertion order.
TEST(KdrPSD, SpectraInKeyOrder)
{
  KDR_PSD psd;
  EXPECT_EQ(psd.type_tag(), "psd");
  psd.spectra_[7] = KDR_Spectrum();
  psd.spectra_[2] = spectrum({1}, 4, 0.5f);
  EXPECT_EQ(to_hex(body_of(psd)), to_hex(two_spectra));

  KDR_PSD before;
  before.spectra_[3] = spectrum({1}, 1, 1);
  // The target already holds key 3, which must not survive the read.
  const KDR_PSD back = read_body(two_spectra, 50, before);
  // A size of 2 shows the map is emptied before the read spectra are added.
  ASSERT_EQ(back.spectra_.size(), 2u);
  EXPECT_EQ(back.spectra_.at(2).values_, std::vector<float>{1});
  EXPECT_EQ(back.spectra_.at(2).counter_, 4u);
  EXPECT_EQ(back.spectra_.at(2).scalar_, 0.5f);
  EXPECT_TRUE(back.spectra_.at(7).values_.empty());
}

TEST(KdrPSD, UnframedBelowVersion42AndRepeatedKeys)
{
  // Version 41 carries no byte counts; key 5 comes twice and keeps the second spectrum.
  const std::string bytes = hex("02000000 05000000 01000000 0000803f 04000000 0000003f"
                                "05000000 00000000 02000000 00004040");
  // Version 41 reads each spectrum directly after its key, with no per-spectrum byte count in
  // between.
  const KDR_PSD back = read_body<KDR_PSD>(bytes, 41);
  // The repeated key leaves one entry, and its fields come from the later spectrum.
  ASSERT_EQ(back.spectra_.size(), 1u);
  EXPECT_TRUE(back.spectra_.at(5).values_.empty());
  EXPECT_EQ(back.spectra_.at(5).counter_, 2u);
  EXPECT_EQ(back.spectra_.at(5).scalar_, 3.0f);
}

TEST(KdrPSD, DamagedCounts)
{
  KDR_PSD before;
  before.spectra_[3] = KDR_Spectrum();
  InputBytes data(hex("01000001"));
  // The limit error is raised before the map is touched, so the earlier entry under key 3 is still
  // there afterwards.
  EXPECT_EQ(error_of([&] { before.demarshal(data.in, 50, false); }), "Demarshalled length exceeds limit");
  EXPECT_EQ(before.spectra_.size(), 1u);
  EXPECT_EQ(error_of([] { read_body<KDR_PSD>(hex("00100000") + std::string(256, '\0'), 50); }),
            "Invalid ACE_Message_Block contents");
  // The nested reader's error passes through.
  EXPECT_EQ(error_of([] { read_body<KDR_PSD>(hex("01000000 01000000 08000000 01000001"), 50); }),
            "Demarshalled length exceeds limit");
}

} // namespace
