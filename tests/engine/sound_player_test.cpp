// Sound players keep their logical state without a device: playing follows the clip length.
#include <gtest/gtest.h>

#include "engine/platform/sound_player.h"
#include "harness/harness.h"

using testing_support::Harness;

namespace {

engine::SoundClip clipOfSeconds(const char* name, double seconds) {
  engine::SoundClip c;
  c.name = name;
  c.samples.assign(static_cast<std::size_t>(seconds * engine::SoundClip::kSampleRate), 0);
  return c;
}

}  // namespace

TEST(SoundPlayer, PlayingFollowsTheClipLengthAndRestartsFromTheStart) {
  Harness h(false);
  h.engine().audio().add(clipOfSeconds("boom", 0.5));
  auto& player = h.world().create("p").add<engine::SoundPlayer>("boom");
  EXPECT_FALSE(player.isPlaying());
  player.play();
  h.step(20, 0.02f);  // 0.4 s
  EXPECT_TRUE(player.isPlaying());
  player.play();  // a second start cuts off the first
  h.step(20, 0.02f);
  EXPECT_TRUE(player.isPlaying()) << "0.4 s into the restarted clip";
  h.step(10, 0.02f);
  EXPECT_FALSE(player.isPlaying());
}

TEST(SoundPlayer, SoundsRunOnRealTimeEvenWhenTheGameIsFrozen) {
  Harness h(false);
  h.engine().audio().add(clipOfSeconds("boom", 0.1));
  auto& player = h.world().create("p").add<engine::SoundPlayer>("boom");
  h.engine().time().setTimeScale(0);
  player.play();
  h.step(10, 0.02f);
  EXPECT_FALSE(player.isPlaying());
}

TEST(SoundPlayer, PauseHoldsThePlaceAndLoopsNeverEnd) {
  Harness h(false);
  h.engine().audio().add(clipOfSeconds("hum", 0.2));
  auto& player = h.world().create("p").add<engine::SoundPlayer>("hum");
  player.play();
  h.step(5, 0.02f);  // 0.1 s in
  player.pause();
  EXPECT_FALSE(player.isPlaying()) << "a paused player does not count as playing";
  h.step(50, 0.02f);
  player.unpause();
  h.step(4, 0.02f);  // 0.18 s of the clip played
  EXPECT_TRUE(player.isPlaying());
  h.step(2, 0.02f);
  EXPECT_FALSE(player.isPlaying());

  player.setLoop(true);
  player.play();
  h.step(100, 0.02f);
  EXPECT_TRUE(player.isPlaying());
  player.stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST(SoundPlayer, UnknownClipsNeverPlayAndTheListenerVolumeIsClamped) {
  Harness h(false);
  auto& player = h.world().create("p").add<engine::SoundPlayer>("missing");
  player.play();
  EXPECT_FALSE(player.isPlaying());
  h.engine().setListenerVolume(3.0f);
  EXPECT_EQ(h.engine().listenerVolume(), 1.0f);
  h.engine().setListenerVolume(0.0f);
  EXPECT_EQ(h.engine().listenerVolume(), 0.0f);
}

// A player that passes the listener is heard at its own volume while the listener volume is 0;
// the others are silent, and both follow a mute.
TEST(SoundPlayer, APlayerThatPassesTheListenerIsHeardThroughItsSilence) {
  Harness h(false);
  h.engine().audio().add(clipOfSeconds("blip", 1.0));
  auto& sample = h.world().create("sample").add<engine::SoundPlayer>("blip");
  auto& other = h.world().create("other").add<engine::SoundPlayer>("blip");
  sample.setPassesListener(true);
  sample.setVolume(0.4f);
  other.setVolume(0.8f);
  EXPECT_EQ(sample.heardVolume(), 0.0f) << "not playing";
  sample.play();
  other.play();
  EXPECT_FLOAT_EQ(sample.heardVolume(), 0.4f);
  EXPECT_FLOAT_EQ(other.heardVolume(), 0.8f);
  h.engine().setListenerVolume(0.0f);
  EXPECT_FLOAT_EQ(sample.heardVolume(), 0.4f);
  EXPECT_EQ(other.heardVolume(), 0.0f);
  h.engine().setListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(other.heardVolume(), 0.4f);
  h.engine().audio().setMuted(true);
  EXPECT_EQ(sample.heardVolume(), 0.0f);
  EXPECT_EQ(other.heardVolume(), 0.0f);
  h.engine().audio().setMuted(false);
  sample.setPassesListener(false);
  EXPECT_FLOAT_EQ(sample.heardVolume(), 0.2f);
}
