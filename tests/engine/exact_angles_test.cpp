#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/math.h"
#include "engine/portable_sine.h"

namespace {

// The table stands in for the C library's cosf/sinf so that every build turns alike; it must
// give what this desktop's library gives for the same float angle (else the desktop's results
// would change) and turn vectors exactly as before.
TEST(QuarterTurns, TableIsTheLibrarysValueForEveryQuarterTurnBothWays) {
  for (int k = -8; k <= 8; ++k) {
    const float degrees = static_cast<float>(k) * 90.0f;
    const float r = degrees * engine::kDegreesToRadians;
    const engine::QuarterTurn t = engine::cosSinOfDegrees(degrees);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(t.cos), std::bit_cast<std::uint32_t>(std::cos(r))) << degrees;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(t.sin), std::bit_cast<std::uint32_t>(std::sin(r))) << degrees;
    // The correctly rounded value of the float angle, from the double functions.
    EXPECT_EQ(t.cos, static_cast<float>(std::cos(static_cast<double>(r)))) << degrees;
    EXPECT_EQ(t.sin, static_cast<float>(std::sin(static_cast<double>(r)))) << degrees;
  }
}

TEST(QuarterTurns, OtherAnglesAndTheTurnedVectorsAreAsBefore) {
  const float angles[] = {0.0f,   90.0f,   -90.0f, 180.0f, 270.0f,     -270.0f, 630.0f,
                          720.0f, -720.0f, 810.0f, 45.0f,  90.000008f, -12.5f,  1e-3f};
  const engine::Vec2 v{3.25f, -7.5f};
  for (float degrees : angles) {
    const float r = degrees * engine::kDegreesToRadians;
    const float c = std::cos(r), s = std::sin(r);
    const engine::Vec2 before = degrees == 0 ? v : engine::Vec2{v.x * c - v.y * s, v.x * s + v.y * c};
    const engine::Vec2 now = engine::rotated(v, degrees);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(now.x), std::bit_cast<std::uint32_t>(before.x)) << degrees;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(now.y), std::bit_cast<std::uint32_t>(before.y)) << degrees;
  }
}

// The game's own sine: the correctly rounded float of the true sine (the double library's,
// rounded once) over the shake's range, and odd.
TEST(PortableSine, IsTheCorrectlyRoundedSineAcrossTheShakesRange) {
  int checked = 0;
  for (float x = 0; x < 150.0f; x = std::nextafter(x + x * 1e-4f, 200.0f)) {
    const float expected = static_cast<float>(std::sin(static_cast<double>(x)));
    ASSERT_EQ(engine::portableSin(x), expected) << x;
    ASSERT_EQ(engine::portableSin(-x), -expected) << x;
    ++checked;
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(engine::portableSin(0.0f), 0.0f);
  EXPECT_EQ(engine::portableSin(1e-30f), 1e-30f);
}

}  // namespace
