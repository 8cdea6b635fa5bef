#include "art/sound_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "spectrum.h"

namespace {

enum class Kind { Effect, Soft, Jingle, Hum, Sample, Loop };

struct Expected {
  const char* name;
  Kind kind;
};

// Every clip the game asks for, and what kind of clip it must be.
constexpr Expected kClips[] = {
    {"borderHit", Kind::Effect},
    {"enemyBang", Kind::Effect},
    {"life", Kind::Effect},
    {"pause", Kind::Effect},
    {"playerBang", Kind::Effect},
    {"powerup", Kind::Effect},
    {"shot", Kind::Effect},
    {"star", Kind::Effect},
    {"typeFourHit", Kind::Effect},
    {"wallHit", Kind::Effect},
    {"move", Kind::Hum},
    {"stop", Kind::Hum},
    {"Music", Kind::Loop},
    {"click", Kind::Effect},
    {"sample.sound", Kind::Effect},
    {"sample.music", Kind::Sample},
    {"music.menu", Kind::Loop},
    {"music.battle", Kind::Loop},
    {"enemyShot", Kind::Soft},
    {"waveComplete", Kind::Jingle},
    {"gameOver", Kind::Jingle},
};

struct Range {
  double minSeconds, maxSeconds;
  int minPeak, maxPeak;  // sample magnitude
};

Range rangeOf(Kind kind) {
  switch (kind) {
    case Kind::Effect: return {0.03, 2.5, 27000, 30500};  // about -1 dBFS
    case Kind::Soft: return {0.03, 1.0, 10000, 13000};    // about -9 dBFS: under the effects
    case Kind::Jingle: return {0.5, 2.9, 27000, 30500};   // under 3 s: over before a battle's sound stops
    case Kind::Hum: return {0.2, 2.5, 8500, 11000};       // about -10.5 dBFS: well below the effects
    case Kind::Sample: return {1.0, 13.0, 16000, 26000};  // about -3 dBFS
    case Kind::Loop: return {8.0, 20.0, 16000, 26000};
  }
  return {};
}

}  // namespace

TEST(SoundLibrary, HoldsEveryClipByName) {
  std::set<std::string> names;
  for (const auto& clip : art::allSounds()) EXPECT_TRUE(names.insert(clip.name).second) << "twice: " << clip.name;
  EXPECT_EQ(names.size(), std::size(kClips));
  for (const Expected& e : kClips) {
    EXPECT_TRUE(names.count(e.name)) << "missing: " << e.name;
    EXPECT_EQ(art::sound(e.name).name, e.name);
  }
  EXPECT_EQ(&art::sound("shot"), &art::sound("shot"));  // built once
}

// The names are known before any clip is made, in the library's order; a clip's samples are
// made once and shared, and are the clip's own.
TEST(SoundLibrary, NamesComeWithoutMakingAndSamplesAreSharedOnce) {
  const std::vector<std::string>& names = art::soundNames();
  ASSERT_EQ(names.size(), art::allSounds().size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], art::allSounds()[i].name);
    const auto samples = art::sharedSoundSamples(names[i]);
    EXPECT_EQ(samples, art::sharedSoundSamples(names[i])) << names[i];
    EXPECT_EQ(*samples, art::allSounds()[i].samples) << names[i];
  }
  EXPECT_THROW(art::sharedSoundSamples("laser"), std::out_of_range);
}

TEST(SoundLibrary, UnknownNameThrowsNamingIt) {
  try {
    art::sound("laser");
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("laser"), std::string::npos) << e.what();
  }
}

TEST(SoundLibrary, ClipsAreCleanAndOfSensibleLength) {
  for (const Expected& e : kClips) {
    const engine::SoundClip& clip = art::sound(e.name);
    const Range r = rangeOf(e.kind);
    SCOPED_TRACE(e.name);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_GE(clip.seconds(), r.minSeconds);
    EXPECT_LE(clip.seconds(), r.maxSeconds);

    int peak = 0;
    double sum = 0;
    for (std::int16_t s : clip.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      sum += s;
    }
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GE(peak, r.minPeak);
    EXPECT_LE(peak, r.maxPeak);
    EXPECT_LT(std::fabs(sum / static_cast<double>(clip.samples.size())), 100.0) << "DC offset";

    // Starts and ends in silence: the first and last millisecond rise from
    // and fall to zero, so neither a start nor a restart clicks.
    EXPECT_LE(std::abs(clip.samples.front()), 16);
    EXPECT_LE(std::abs(clip.samples.back()), 16);
    const std::size_t ms = 44;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_LT(std::abs(clip.samples[i]), peak / 8) << "sample " << i;
      EXPECT_LT(std::abs(clip.samples[clip.samples.size() - 1 - i]), peak / 8) << "sample from end " << i;
    }
    EXPECT_LT(std::abs(clip.samples[clip.samples.size() - 1 - ms / 4]), peak / 2);
  }
}

TEST(SoundLibrary, LoopsJoinWithoutAJump) {
  // Played end to end, the join is no rougher than the clip itself.
  for (const char* name : {"move", "stop", "Music", "music.menu", "music.battle"}) {
    const auto& s = art::sound(name).samples;
    int inside = 0;
    for (std::size_t i = 1; i < s.size(); ++i) inside = std::max(inside, std::abs(s[i] - s[i - 1]));
    const int join = std::abs(s.front() - s.back());
    EXPECT_LE(join, inside / 20) << name;
  }
}

TEST(SoundLibrary, ClipsDifferFromEachOther) {
  // The battle channel's music is the battle theme; everything else is its own sound.
  EXPECT_EQ(art::sound("Music").samples, art::sound("music.battle").samples);
  const auto& all = art::allSounds();
  for (std::size_t a = 0; a < all.size(); ++a)
    for (std::size_t b = a + 1; b < all.size(); ++b) {
      const std::set<std::string> pair{all[a].name, all[b].name};
      if (pair == std::set<std::string>{"Music", "music.battle"}) continue;
      EXPECT_NE(all[a].samples, all[b].samples) << all[a].name << " and " << all[b].name;
    }
  // The engine's two states sound apart: driving beats faster than idling.
  const auto beats = [](const engine::SoundClip& c) {
    // Count rises of a slow envelope follower above half its peak.
    double env = 0, peak = 0;
    std::vector<double> e(c.samples.size());
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
      env = std::max(std::fabs(static_cast<double>(c.samples[i])), env * 0.998);
      e[i] = env;
      peak = std::max(peak, env);
    }
    int rises = 0;
    for (std::size_t i = 1; i < e.size(); ++i)
      if (e[i - 1] < 0.5 * peak && e[i] >= 0.5 * peak) ++rises;
    return rises / c.seconds();
  };
  EXPECT_GT(beats(art::sound("move")), 1.5 * beats(art::sound("stop")));
}

TEST(SoundLibrary, TheEngineLoopSitsAboutTenDecibelsUnderTheShot) {
  // Played at 0.9 of the effects volume, the engine's hums (their whole loop) against the
  // player's shot (its whole length) at the effects volume itself.
  const auto rmsDb = [](const engine::SoundClip& c, double gain) {
    double sum = 0;
    for (std::int16_t s : c.samples) sum += (s * gain / 32768.0) * (s * gain / 32768.0);
    return 10 * std::log10(sum / static_cast<double>(c.samples.size()));
  };
  const double shot = rmsDb(art::sound("shot"), 1.0);
  for (const char* hum : {"move", "stop"}) EXPECT_NEAR(shot - rmsDb(art::sound(hum), 0.9), 10.0, 1.5) << hum;
}

TEST(SoundLibrary, TheMusicKeepsItsEnergyBelowTheTopOctave) {
  // Band-limited pulse and noise voices: above 16 kHz the songs hold less than a hundred-
  // thousandth of their energy (the bare voices put about a thousandth there).
  for (const char* name : {"music.menu", "music.battle", "sample.music"}) {
    const auto& s = art::sound(name).samples;
    const double top = testing_support::bandEnergy(s, 16000, 22050);
    const double all = testing_support::bandEnergy(s, 0, 22050);
    EXPECT_LT(10 * std::log10(top / all), -50.0) << name;
  }
}
