// The battle's sound as the mix bus puts it out, recorded without a device from a battle the bot
// plays on a random field: no sample at full scale at any volume setting, the engine loop about
// 10 dB under the effects, and the game's own three sounds (an enemy's shot, a cleared wave, a
// lost battle) there by their energy. A sound's share of the recording is found by playing the
// same run again with that clip silent (a clip of zeros of the same length, so every player
// keeps the same timing) and taking the difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "engine/platform/sound_clip.h"
#include "harness/harness.h"
#include "scenes/battle_tuning.h"
#include "scenes/game_assets.h"
#include "state/battle_counters.h"

using testing_support::Harness;

namespace {

constexpr int kRate = engine::SoundClip::kSampleRate;
constexpr std::uint64_t kSeed = 12;  // a random field whose first wave the bot clears in a minute
constexpr int kBattleSeconds = 60;

const std::set<std::string> kLoops = {"move", "stop"};
const std::set<std::string> kMusic = {"Music", "music.battle"};

struct Run {
  float effects = 1.0f;
  float music = 1.0f;
  std::set<std::string> silent;  // clips replaced by silence of the same length
};

using Samples = std::vector<std::int16_t>;

void silence(Harness& h, const std::set<std::string>& names) {
  engine::Audio& audio = h.engine().audio();
  for (const std::string& name : names) {
    engine::SoundClip quiet = audio.clip(audio.find(name));
    std::fill(quiet.samples.begin(), quiet.samples.end(), std::int16_t{0});
    audio.add(std::move(quiet));
  }
}

// The random field's battle, played by the bot for `seconds` and then on until `more` says stop
// (at most three minutes in all), recorded from its first frame.
Samples recordBattle(
    const Run& run, int seconds, const std::function<bool()>& more = [] { return false; }) {
  Harness h(true, kSeed);
  scenes::registerGameSounds(h.engine());
  silence(h, run.silent);
  h.store().setFloat("SoundEffects", run.effects);
  h.store().setFloat("Music", run.music);
  h.engine().audio().startRecording();
  h.load(core::RandomLevel);
  autoplay::Autoplay bot;
  for (int frame = 0; frame < 60 * 180 && (frame < 60 * seconds || more()); ++frame) {
    bot.beforeFrame(h.engine());
    h.step();
  }
  return h.engine().audio().stopRecording();
}

int atFullScale(const Samples& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](std::int16_t x) { return x >= 32767 || x <= -32767; }));
}

// Energy of a - b (b cut or padded to a's length), sample for sample, over [from, to) seconds.
double differenceEnergy(const Samples& a, const Samples& b, double from = 0, double to = 1e9) {
  const std::size_t first = static_cast<std::size_t>(from * kRate);
  const std::size_t last = std::min(a.size(), static_cast<std::size_t>(to * kRate));
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double d = (a[i] - (i < b.size() ? b[i] : 0)) / 32768.0;
    sum += d * d;
  }
  return sum;
}

double energy(const Samples& a, double from = 0, double to = 1e9) { return differenceEnergy(a, {}, from, to); }

// The level, in dB of full scale, over the 50 ms windows in which something sounds (above
// -60 dBFS): how loud a sound is while it plays.
double soundingLevel(const Samples& s) {
  constexpr std::size_t kWindow = kRate / 20;
  double sum = 0;
  std::size_t counted = 0;
  for (std::size_t start = 0; start + kWindow <= s.size(); start += kWindow) {
    double e = 0;
    for (std::size_t i = start; i < start + kWindow; ++i) e += (s[i] / 32768.0) * (s[i] / 32768.0);
    if (e / kWindow < 1e-6) continue;
    sum += e;
    counted += kWindow;
  }
  return counted ? 10 * std::log10(sum / static_cast<double>(counted)) : -200;
}

std::set<std::string> allBut(const std::set<std::string>& keep) {
  std::set<std::string> names;
  Harness h(false);
  scenes::registerGameSounds(h.engine());
  for (const char* name :
       {"borderHit", "enemyBang", "life", "pause", "playerBang", "powerup", "shot", "star", "typeFourHit", "wallHit",
        "move", "stop", "Music", "music.battle", "enemyShot", "waveComplete", "gameOver"})
    if (!keep.count(name)) names.insert(name);
  return names;
}

}  // namespace

TEST(BattleMix, NoVolumeSettingClipsInAMinuteOfBattle) {
  const struct { float effects, music; } settings[] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}};
  for (const auto& s : settings) {
    const Samples r = recordBattle({s.effects, s.music, {}}, kBattleSeconds);
    SCOPED_TRACE("effects " + std::to_string(s.effects) + ", music " + std::to_string(s.music));
    ASSERT_GE(r.size(), static_cast<std::size_t>((kBattleSeconds - 1) * kRate));
    EXPECT_EQ(atFullScale(r), 0);
    EXPECT_GT(10 * std::log10(energy(r) / static_cast<double>(r.size())), -40.0) << "the battle is heard at all";
  }
}

TEST(BattleMix, TheEngineLoopSitsUnderTheEffectsAndTheGamesOwnSoundsAreHeard) {
  // Until a little after the bot has destroyed the first wave's last tank.
  int clearedAt = -1;
  int frames = 0;
  const auto untilCleared = [&] {
    ++frames;
    if (clearedAt < 0 && state::LevelManager::TanksKillsOnWave == state::LevelManager::LvlCompilt) clearedAt = frames;
    return clearedAt < 0 || frames < clearedAt + 120;
  };
  const Samples full = recordBattle({}, 0, untilCleared);
  ASSERT_GT(clearedAt, 0) << "the bot clears the first wave within three minutes";
  const double seconds = static_cast<double>(full.size()) / kRate;
  const int recorded = frames;
  const auto again = [&](const std::set<std::string>& silent) {
    int n = 0;
    return recordBattle({1.0f, 1.0f, silent}, 0, [&] { return ++n < recorded; });
  };

  // The engine loop, heard alone, against the effects heard alone (while each sounds).
  std::set<std::string> effectsOnly = allBut({});
  for (const auto* group : {&kLoops, &kMusic})
    for (const std::string& name : *group) effectsOnly.erase(name);
  std::set<std::string> loopsOnly = allBut(kLoops);
  const double effects = soundingLevel(again(allBut(effectsOnly)));
  const double loop = soundingLevel(again(loopsOnly));
  EXPECT_NEAR(effects - loop, 10.0, 2.5) << "effects " << effects << " dB, engine loop " << loop << " dB";

  // Each of the game's own sounds adds energy of its own to the battle.
  const double whole = energy(full);
  for (const char* name : {"enemyShot", "waveComplete"}) {
    const double share = differenceEnergy(full, again({name}));
    EXPECT_GT(10 * std::log10(share / whole), -30.0) << name << " over " << seconds << " s";
  }
  // The cleared wave's fanfare comes right after the wave's last tank: in the two seconds from it.
  const double clearedSecond = static_cast<double>(clearedAt) / 60.0;
  const Samples noFanfare = again({"waveComplete"});
  EXPECT_GT(differenceEnergy(full, noFanfare, clearedSecond - 0.1, clearedSecond + 1.9),
            0.9 * differenceEnergy(full, noFanfare));
}

TEST(BattleMix, TheLostBattlesSoundEndsBeforeTheGameOverScreenStopsTheSound) {
  // The battle ends; the game-over screen freezes it (listener volume 0) gameoverTime later.
  const auto record = [](const std::set<std::string>& silent) {
    Harness h(true, kSeed);
    scenes::registerGameSounds(h.engine());
    silence(h, silent);
    h.engine().audio().startRecording();
    h.load(core::RandomLevel);
    h.step(60);
    h.find<battle::LevelManager>()->GameOver();
    h.step(60 * 4);
    EXPECT_EQ(h.engine().listenerVolume(), 0.0f);
    return h.engine().audio().stopRecording();
  };
  const Samples full = record({});
  const Samples without = record({"gameOver"});
  const double over = 1.0 + 1.0 / 60;  // the frame of the end
  const double mute = over + scenes::kBattleTuning.gameoverTime;
  const double lament = differenceEnergy(full, without);
  EXPECT_GT(10 * std::log10(lament / energy(full, over, mute)), -12.0) << "the lament is heard over the explosion";
  EXPECT_GT(differenceEnergy(full, without, over, mute - 0.05), 0.999 * lament) << "all of it before the mute";
  EXPECT_EQ(energy(full, mute + 0.1), 0.0) << "silent once the screen is up";
}
