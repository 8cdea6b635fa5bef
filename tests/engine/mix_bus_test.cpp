// The mix bus on its own: the ceiling holds however many voices sound at full volume, quiet mixes
// pass untouched but for the headroom, volumes and starts glide instead of jumping, a pause holds
// the place, a loop goes round, the listener volume multiplies everything.
#include "engine/platform/mix_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using engine::MixBus;

namespace {

// A square wave at full scale: the hardest thing to keep under a ceiling.
MixBus::Samples square(std::size_t frames, int period = 100, std::int16_t level = 32767) {
  auto s = std::make_shared<std::vector<std::int16_t>>(frames);
  for (std::size_t i = 0; i < frames; ++i) (*s)[i] = (i / (period / 2)) % 2 ? static_cast<std::int16_t>(-level) : level;
  return s;
}

MixBus::Samples constant(std::size_t frames, std::int16_t level) {
  return std::make_shared<std::vector<std::int16_t>>(frames, level);
}

std::vector<std::int16_t> render(MixBus& bus, int frames, int channels = 1) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames * channels));
  bus.render(out.data(), frames, channels);
  return out;
}

int peakOf(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
  return peak;
}

// Largest step from one sample to the next.
int roughest(const std::vector<std::int16_t>& s) {
  int step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

}  // namespace

TEST(MixBus, SixteenVoicesAtFullVolumeStayUnderTheCeiling) {
  MixBus bus;
  for (int v = 0; v < 16; ++v) bus.start(v, square(44100, 90 + 2 * v), 1.0f, false);
  const auto out = render(bus, 44100, 2);
  const int ceiling = static_cast<int>(bus.settings().ceiling * 32767) + 1;
  EXPECT_LE(peakOf(out), ceiling);
  EXPECT_LT(peakOf(out), 32767);
  EXPECT_LT(bus.limiterGain(), 0.5f) << "the limiter holds the sum back";
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]) << "both channels alike";
}

TEST(MixBus, AQuietVoicePassesWithTheHeadroomAloneAndTheLimiterLetsGoAgain) {
  MixBus bus;
  bus.start(0, constant(44100, 8000), 0.5f, false);
  const auto out = render(bus, 4410);
  const int expected = static_cast<int>(std::lround(8000 * 0.5f * bus.settings().headroom));
  EXPECT_NEAR(out[4000], expected, 1);
  EXPECT_FLOAT_EQ(bus.limiterGain(), 1.0f);

  bus.start(1, square(4410), 1.0f, false);  // a burst that the limiter catches
  bus.start(2, square(4410), 1.0f, false);
  render(bus, 4410);
  EXPECT_LT(bus.limiterGain(), 1.0f);
  bus.halt(1);
  bus.halt(2);
  render(bus, 44100 / 2);  // half a second: more than twice the release time
  EXPECT_GT(bus.limiterGain(), 0.9f);
}

TEST(MixBus, VolumesRestartsAndTheListenerVolumeGlideInsteadOfJumping) {
  MixBus bus;
  bus.start(0, constant(44100, 20000), 1.0f, true);
  render(bus, 1000);
  const int level = static_cast<int>(std::lround(20000 * bus.settings().headroom));
  for (auto change : {0, 1, 2, 3}) {
    if (change == 0) bus.setVolume(0, 0.1f);
    if (change == 1) bus.setVolume(0, 1.0f);
    if (change == 2) bus.setMaster(0.0f);
    if (change == 3) bus.setMaster(1.0f);
    const auto out = render(bus, 2 * MixBus::kRampFrames);
    EXPECT_LE(roughest(out), level / MixBus::kRampFrames + 2) << "change " << change;
  }
  // A start over a sounding voice fades it out before the new clip, which starts from silence
  // as every clip of the game does, begins.
  auto fromSilence = std::make_shared<std::vector<std::int16_t>>(44100, std::int16_t{-20000});
  for (int i = 0; i < 1000; ++i) (*fromSilence)[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(-20 * i);
  bus.start(0, fromSilence, 1.0f, false);
  const auto out = render(bus, 1500 + MixBus::kLookAhead);
  EXPECT_LE(roughest(out), level / MixBus::kRampFrames + 2);
  EXPECT_NEAR(out.back(), -level, 2);
}

TEST(MixBus, APauseHoldsThePlaceALoopGoesRoundAndAnEndedVoiceFallsSilent) {
  MixBus bus;
  auto ramp = std::make_shared<std::vector<std::int16_t>>(1000);
  for (int i = 0; i < 1000; ++i) (*ramp)[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(10 * i);
  bus.start(0, ramp, 1.0f, false);
  render(bus, 300);
  bus.pause(0);
  const auto paused = render(bus, 2000);
  EXPECT_EQ(paused.back(), 0) << "silent while paused";
  EXPECT_TRUE(bus.sounding(0));
  bus.resume(0);
  render(bus, 200);
  EXPECT_TRUE(bus.sounding(0));
  const auto tail = render(bus, 2000);
  EXPECT_FALSE(bus.sounding(0)) << "played to its end after the pause";
  EXPECT_EQ(tail.back(), 0);

  bus.start(1, ramp, 1.0f, true);
  render(bus, 5000);
  EXPECT_TRUE(bus.sounding(1)) << "a loop goes round";
  bus.halt(1);
  render(bus, 1000);
  EXPECT_FALSE(bus.sounding(1));
}
