/*
 * Holds the engine's own float writer, float reader and bit cast against the standard library's,
 * which serves as the reference. Small helper pairs run both sides and bring the results into one
 * comparable form: text for writing, and error, length and value bits for reading. Each direction
 * is tried on picked edge cases first and then on random bit patterns from a fixed seed, so a
 * failure repeats on the next run. Values are compared by text or by bits because == on floats
 * takes 0.0 for -0.0 and never matches a NaN.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/std_compat.h"

namespace {

// What the standard library writes for `value`: the form the stand-in must match exactly,
// since store dumps written by the two builds are compared line by line.
std::string standard(float value) {
  // Ample room: a shortest float such as -1.1754944e-38 takes 14 characters. to_chars writes no
  // closing NUL, so the length has to come from result.ptr.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string fallback(float value) {
  std::string out;
  engine::appendShortestFloatFallback(out, value);
  return out;
}

float fromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(ShortestFloat, MatchesTheStandardOnChosenValues) {
  const float inf = std::numeric_limits<float>::infinity();
  // The values crowd around the places where the text changes form: powers of ten where plain and
  // exponent notation trade places, 2^23 and 2^24 where floats lose their fractions and then odd
  // integers, and the two neighbours of 1. The bit patterns add the smallest and largest
  // subnormal, the smallest normal and the largest finite value.
  const float cases[] = {0.0f,
                         -0.0f,
                         1.0f,
                         -1.0f,
                         0.5f,
                         0.1f,
                         0.2f,
                         0.3f,
                         1.5f,
                         2.5f,
                         10.0f,
                         100.0f,
                         1000.0f,
                         123456.0f,
                         1234567.0f,
                         12345678.0f,
                         1e7f,
                         1e8f,
                         1e9f,
                         1e10f,
                         1e16f,
                         1e20f,
                         1e38f,
                         3.4028235e38f,
                         1e-1f,
                         1e-4f,
                         1e-5f,
                         1e-7f,
                         1e-10f,
                         1.17549435e-38f,
                         1e-45f,
                         1.4e-45f,
                         0.016666668f,
                         1.0f / 3.0f,
                         2.0f / 3.0f,
                         9.999999e-5f,
                         0.0001f,
                         0.00011f,
                         8388608.0f,
                         16777216.0f,
                         33554432.0f,
                         0.30000001f,
                         inf,
                         -inf,
                         65504.0f,
                         1.1920929e-7f,
                         fromBits(0x00000001),
                         fromBits(0x007FFFFF),
                         fromBits(0x00800000),
                         fromBits(0x7F7FFFFF),
                         fromBits(0x4B000000),
                         fromBits(0x4AFFFFFF),
                         fromBits(0x3F7FFFFF),
                         fromBits(0x3F800001)};
  for (float value : cases)
    EXPECT_EQ(fallback(value), standard(value)) << "bits " << std::bit_cast<std::uint32_t>(value);
}

// The sign of a NaN shows in its text only, so the strings are compared; the plain and the negated
// one must differ just as the standard's do.
TEST(ShortestFloat, NaNKeepsItsSign) {
  EXPECT_EQ(fallback(std::numeric_limits<float>::quiet_NaN()), standard(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(fallback(-std::numeric_limits<float>::quiet_NaN()), standard(-std::numeric_limits<float>::quiet_NaN()));
}

// Every power of two (where the round-trip interval is lopsided) and a spread of random bit
// patterns over the whole range.
TEST(ShortestFloat, MatchesTheStandardAcrossTheRange) {
  // Exponent field 255 is left out because it holds infinities and NaNs. For each other one the
  // fraction is 0, 1 and all ones: with exponent 127 that is 1.0, the float right above it and the
  // last one below 2.0.
  for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
    for (std::uint32_t low : {0u, 1u, 0x7FFFFFu}) {
      const float value = fromBits(exponent << 23 | low);
      ASSERT_EQ(fallback(value), standard(value)) << "bits " << (exponent << 23 | low);
    }
  }
  // The sign bit is never set in the loop above, so negative values across the range come from
  // here.
  std::mt19937 random(20261224);
  for (int n = 0; n < 200000; ++n) {
    const float value = fromBits(static_cast<std::uint32_t>(random()));
    // NaNs have the sign test above to themselves.
    if (std::isnan(value)) continue;
    ASSERT_EQ(fallback(value), standard(value)) << "bits " << std::bit_cast<std::uint32_t>(value);
  }
}

TEST(BitCast, TheStandInKeepsEveryBit) {
  // Negative zero, a NaN with a payload, minus infinity, one and the smallest subnormal are among
  // them. Checking the integers catches a lost sign or payload that a float comparison would miss.
  for (std::uint32_t bits : {0u, 0x80000000u, 0x7FC00001u, 0xFF800000u, 0x3F800000u, 0x00000001u}) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(engine::bitCastFallback<float>(bits)), bits);
    EXPECT_EQ(engine::bitCastFallback<std::uint32_t>(std::bit_cast<float>(bits)), bits);
  }
}

}  // namespace

namespace {

struct Parsed {
  std::errc ec;
  // Characters read, as an offset from the start of the text, so that the stopping points of two
  // calls can be compared as numbers.
  std::ptrdiff_t used;
  std::uint32_t bits;  // of the value (unchanged from the sentinel on failure)
};

// Exactly representable and the value of no case below, so finding it afterwards means that the
// parser did not write.
constexpr float kSentinel = 12345.0f;

Parsed parseStandard(const std::string& text) {
  float value = kSentinel;
  // The general format takes plain and exponent notation but no hexadecimal: "0x10" reads as 0 and
  // stops at the x, with one character used.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  return {r.ec, r.ptr - text.data(), std::bit_cast<std::uint32_t>(value)};
}

Parsed parseFallback(const std::string& text) {
  float value = kSentinel;
  const auto r = engine::fromCharsFloatFallback(text.data(), text.data() + text.size(), value);
  return {r.ec, r.ptr - text.data(), std::bit_cast<std::uint32_t>(value)};
}

// The command line and the input scripts read numbers with it: what it accepts, where it stops
// and the value must be the standard's, or the two builds would read a script differently.
TEST(FromCharsFloat, MatchesTheStandard) {
  // Many cases are about where reading stops rather than about the value: "1e" is 1 with one
  // character used, because the exponent has no digits. from_chars takes neither a leading plus
  // nor a leading space, so "+1" and " 1" fail. Others lie just past either end of the float
  // range.
  const std::string cases[] = {"0",
                               "-0",
                               "12",
                               "-3.5",
                               "0.25",
                               "1e-2",
                               "1E2",
                               ".5",
                               "5.",
                               "-.5",
                               "1e",
                               "1e+",
                               "1e+5",
                               "1e-5x",
                               "+1",
                               " 1",
                               "",
                               "-",
                               ".",
                               "e5",
                               "0x10",
                               "0x1p-3",
                               "inf",
                               "-inf",
                               "INF",
                               "infinity",
                               "infx",
                               "nan",
                               "-nan",
                               "NaN",
                               "nan(123)",
                               "nan(",
                               "1e39",
                               "-1e39",
                               "1e-39",
                               "1e-46",
                               "3.4028235e38",
                               "3.4028236e38",
                               "0.016666668",
                               "0.0166667",
                               "00012",
                               "1.5.5",
                               "1,5",
                               "123456789012345678901234567890",
                               "4.9e-324",
                               "1e-38"};
  for (const std::string& text : cases) {
    const Parsed a = parseFallback(text), b = parseStandard(text);
    EXPECT_EQ(a.ec, b.ec) << "'" << text << "'";
    EXPECT_EQ(a.used, b.used) << "'" << text << "'";
    // The payload of a parsed NaN may differ, so only being a NaN has to agree; all other values
    // must match to the bit.
    if (std::isnan(std::bit_cast<float>(b.bits))) {
      EXPECT_TRUE(std::isnan(std::bit_cast<float>(a.bits))) << "'" << text << "'";
    } else {
      EXPECT_EQ(a.bits, b.bits) << "'" << text << "'";
    }
  }
}

TEST(FromCharsFloat, ReadsBackEveryShortestText) {
  std::mt19937 random(7);
  for (int n = 0; n < 20000; ++n) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaNs are covered by the words in the list above.
    if (!std::isfinite(value)) continue;
    const std::string text = standard(value);
    const Parsed a = parseFallback(text), b = parseStandard(text);
    ASSERT_EQ(a.ec, b.ec) << text;
    ASSERT_EQ(a.bits, b.bits) << text;
  }
}

}  // namespace
