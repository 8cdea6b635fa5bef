// Sound players keep their logical state without a device: playing follows the clip length.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/platform/sound_player.h"
#include "harness/harness.h"

using testing_support::Harness;

namespace {

// Checks what a SoundPlayer reports about itself, whether it plays and how loud it is heard, with
// no sound device needed. Clips are added to the engine's audio under a name, and a player is
// created with that name. The tests then step the harness by known amounts of real time and
// compare the sum with the clip's length. The clips made here are silent, as only their length
// matters; the last test instead makes its clips on demand and counts how often that happens.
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
  // Had the second play not started over, the next 0.4 s would bring the total to 0.8 s, past the
  // clip's 0.5 s.
  player.play();  // a second start cuts off the first
  h.step(20, 0.02f);
  EXPECT_TRUE(player.isPlaying()) << "0.4 s into the restarted clip";
  // Now 0.6 s into the restarted clip, which is past its end.
  h.step(10, 0.02f);
  EXPECT_FALSE(player.isPlaying());
}

TEST(SoundPlayer, SoundsRunOnRealTimeEvenWhenTheGameIsFrozen) {
  Harness h(false);
  h.engine().audio().add(clipOfSeconds("boom", 0.1));
  auto& player = h.world().create("p").add<engine::SoundPlayer>("boom");
  h.engine().time().setTimeScale(0);
  player.play();
  // 0.2 s of real time outlasts the 0.1 s clip, although no game time passes at scale 0.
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
  // A whole second goes by, five times the clip's length, and none of it may count while paused.
  h.step(50, 0.02f);
  player.unpause();
  h.step(4, 0.02f);  // 0.18 s of the clip played
  EXPECT_TRUE(player.isPlaying());
  // 0.18 s and 0.04 s more make 0.22 s, just past the end at 0.2 s.
  h.step(2, 0.02f);
  EXPECT_FALSE(player.isPlaying());

  player.setLoop(true);
  player.play();
  // 2 s is ten times round the clip, so only stop can end it.
  h.step(100, 0.02f);
  EXPECT_TRUE(player.isPlaying());
  player.stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST(SoundPlayer, UnknownClipsNeverPlayAndTheListenerVolumeIsClamped) {
  Harness h(false);
  auto& player = h.world().create("p").add<engine::SoundPlayer>("missing");
  // Playing a name that was never added does nothing and raises no error.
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
  // The heard volume is a product: 0.8 of its own times 0.5 for the listener is 0.4.
  EXPECT_FLOAT_EQ(other.heardVolume(), 0.4f);
  // Mute outranks the exemption: a player that passes the listener falls silent too.
  h.engine().audio().setMuted(true);
  EXPECT_EQ(sample.heardVolume(), 0.0f);
  EXPECT_EQ(other.heardVolume(), 0.0f);
  h.engine().audio().setMuted(false);
  sample.setPassesListener(false);
  // Without the exemption the listener volume, still 0.5, applies again: 0.4 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(sample.heardVolume(), 0.2f);
}

// A clip made on demand is made once, when its length is first asked for or when it is played
// into a recording; a looping clip played without a device or a recording is never made.
TEST(SoundPlayer, AClipMadeOnDemandIsMadeOnlyWhenNeededAndOnce) {
  Harness h(false);
  engine::Audio& audio = h.engine().audio();
  int made = 0;
  // The returned function keeps its own copy of seconds, as the parameter is gone by the time the
  // audio calls it, but refers to the one shared counter.
  const auto maker = [&made](double seconds) {
    return [&made, seconds] {
      ++made;
      // The samples are 100 and not 0, so that the recording below can be told from silence.
      return std::make_shared<const std::vector<std::int16_t>>(
          static_cast<std::size_t>(seconds * engine::SoundClip::kSampleRate), std::int16_t{100});
    };
  };
  audio.addMadeOnDemand("hum", maker(0.3));
  auto& hum = h.world().create("hum").add<engine::SoundPlayer>("hum", true);
  hum.play();
  h.step(5, 0.02f);
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_EQ(made, 0) << "a loop without a device needs no samples";

  audio.addMadeOnDemand("boom", maker(0.2));
  auto& boom = h.world().create("boom").add<engine::SoundPlayer>("boom");
  boom.play();
  EXPECT_TRUE(boom.isPlaying());
  EXPECT_EQ(made, 1) << "its length is asked for";
  EXPECT_DOUBLE_EQ(audio.seconds(audio.find("boom")), 0.2);
  // 0.3 s is past the 0.2 s clip; that the player ends on time, without a second making, shows
  // that the length was kept.
  h.step(15, 0.02f);
  EXPECT_FALSE(boom.isPlaying());
  EXPECT_EQ(made, 1);

  audio.addMadeOnDemand("click", maker(0.1));
  // The recording has to run before play is called, or this looping clip would not be made at all,
  // as with hum above.
  audio.startRecording();
  auto& click = h.world().create("click").add<engine::SoundPlayer>("click", true);
  click.play();
  EXPECT_EQ(made, 2) << "a recording hears it";
  h.step(5, 0.02f);
  const std::vector<std::int16_t> heard = audio.stopRecording();
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; }));
  // 0.1 s at 44100 samples a second is 4410. Looking at the clip must not make it again, so the
  // count stays at 2: one for boom, one for click.
  EXPECT_EQ(audio.clip(audio.find("click")).samples.size(), std::size_t{4410});
  EXPECT_EQ(made, 2);
}
