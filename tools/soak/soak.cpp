// tankwaves_soak: plays battles headless with the autoplay bot for a given span of battle time
// and watches that nothing grows. Battles run in turn on scene 4 (a random field), scene 8
// (classic level 1, chosen on its level page) and scene 10 (custom slot 1, written into the store
// first); each is restarted on the next scene as soon as it ends, or after kMaxBattleMinutes.
//
// Every minute of battle time one line is printed: the object count, the resident memory and
// its peak, and the size of the store's files. After the warm-up (the first minutes, and at
// least one battle of each scene) the first sample is the baseline; a later sample breaks a
// bound when its object count exceeds the largest of the same scene in the warm-up by more than
// kObjectSlack (the scenes' fields differ; a scene the warm-up never sampled is held to the
// largest of all), its peak resident memory the baseline's by more than 5%, or the store grows
// past the warm-up's largest by more than kStoreSlackBytes. The last line is the verdict; the exit code is 0 when every
// bound held, 1 when one broke, 2 on a bad command line.
//
//   tankwaves_soak [--minutes N] [--seed N] [--warmup-minutes N]
//
// The store lives in a fresh temporary folder, removed at the end. Frames are of a fixed 1/60 s,
// so a run repeats under one seed; memory figures come from /proc/self/status (Linux).

#include <SDL_log.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "autoplay/autoplay.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/scripts/ui_dump.h"
#include "engine/store/store_folder.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"
#include "scenes/class_wide_fields.h"
#include "scenes/game_assets.h"
#include "scenes/scene_registry.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr long long kFramesPerMinute = 60LL * 60;
constexpr int kMaxBattleMinutes = 2;                 // a battle the bot never loses is moved on from
constexpr double kMemoryTolerance = 0.05;            // peak resident memory over the baseline
constexpr double kObjectSlack = 0.25;                // objects over the warm-up's largest count
constexpr long long kStoreSlackBytes = 64LL * 1024;  // a few pages of the store's log
constexpr int kCustomSlot = 1;

struct Options {
  long long minutes = 60;
  long long warmupMinutes = 3;
  std::uint64_t seed = 1;
};

bool parseNumber(std::string_view text, long long& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

std::optional<Options> parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    long long value = 0;
    if (i + 1 >= argc || !parseNumber(argv[i + 1], value)) {
      std::cerr << "tankwaves_soak: " << name << " needs a whole number of 0 or more\n";
      return std::nullopt;
    }
    ++i;
    if (name == "--minutes" && value > 0)
      o.minutes = value;
    else if (name == "--warmup-minutes")
      o.warmupMinutes = value;
    else if (name == "--seed")
      o.seed = static_cast<std::uint64_t>(value);
    else {
      std::cerr << "tankwaves_soak: unknown option or bad value: " << name << "\n"
                << "usage: tankwaves_soak [--minutes N>0] [--seed N] [--warmup-minutes N]\n";
      return std::nullopt;
    }
  }
  return o;
}

// VmRSS and VmHWM of this process in KiB; 0 where the system does not tell.
struct Resident {
  long long now = 0;
  long long peak = 0;
};

Resident residentMemory() {
  Resident r;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    long long value = 0;
    auto read = [&](std::string_view key, long long& out) {
      if (line.rfind(key, 0) != 0) return;
      std::string_view rest(line);
      rest.remove_prefix(key.size());
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      const auto end = rest.find(' ');
      if (parseNumber(rest.substr(0, end), value)) out = value;
    };
    read("VmRSS:", r.now);
    read("VmHWM:", r.peak);
  }
  return r;
}

// Bytes of the store's database and the files SQLite keeps beside it.
long long storeBytes(const std::filesystem::path& file) {
  long long total = 0;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file.string() + suffix, ec);
    if (!ec) total += static_cast<long long>(size);
  }
  return total;
}

// A fresh folder under the system's temporary one, removed with everything in it.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::uint64_t seed) {
    std::mt19937_64 random(std::random_device{}() ^ seed);
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto candidate = base / ("tankwaves_soak_" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) {
        path_ = std::move(candidate);
        return;
      }
    }
    throw std::runtime_error("cannot make a temporary folder in " + base.string());
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The custom level of slot 1: a ring of brick around the middle with water and metal at its
// sides, the cells the game keeps clear left empty.
std::string customLevelText() {
  levels::LevelGrid grid;
  for (int row = 0; row < levels::kGridRows; ++row) {
    for (int column = 0; column < levels::kGridColumns; ++column) {
      if (levels::isKeptClearCell(row, column)) continue;
      const bool ring = (row == 3 || row == 8) && column >= 3 && column <= 11;
      if (ring)
        grid[row][column] = 4;
      else if (row == 5 && (column == 1 || column == 13))
        grid[row][column] = 3;
      else if (row == 6 && (column == 1 || column == 13))
        grid[row][column] = 9;
    }
  }
  return levels::writeLevelText(grid);
}

class Soak {
 public:
  Soak(const Options& options, const std::filesystem::path& folder) : options_(options) {
    scenes::resetClassWideFields();
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    storeFile_ = folder / engine::kStoreFileName;
    engine::Engine::Services services;
    services.store = engine::Store::open(storeFile_);
    services.seed = options.seed;
    services.language = std::make_unique<engine::FixedSystemLanguage>("English");
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    scenes::registerScenes(engine_->scenes());
    scenes::registerGameSounds(*engine_);  // the clips the battles play, as the game has them
  }

  /// Plays until the battle time is reached; the exit code.
  int run();

 private:
  static constexpr int kScenes[] = {core::RandomLevel, core::LevelBattle, core::CustomBattle};

  void startBattle(int scene);
  bool clickByName(const std::string& name);
  /// Closes an advertisement on the screen with its close button, as a player does. True when
  /// there was one.
  bool closeAdvertisement() { return clickByName("AdClose"); }
  void frame() { engine_->frame(kFrameSeconds); }
  void sample(long long minute);

  const Options& options_;
  std::filesystem::path storeFile_;
  std::unique_ptr<engine::Engine> engine_;
  autoplay::Autoplay bot_;

  long long battles_ = 0;
  std::size_t recordsBefore_ = 0;           // the bot's records when the running battle started
  std::map<int, long long> warmupObjects_;  // the largest object count of each scene's warm-up
  long long warmupStore_ = 0;
  long long baselinePeak_ = 0;  // KiB; 0 until the warm-up is over
  bool warm_ = false;
  bool broken_ = false;
};

bool Soak::clickByName(const std::string& name) {
  auto target = engine::findControlByName(engine_->world(), name);
  if (!target) return false;
  engine::Input& in = engine_->input();
  in.mouseMove(target->centre);
  in.mouseDown(target->centre);
  frame();
  in.mouseUp(target->centre);
  frame();
  return true;
}

void Soak::startBattle(int scene) {
  if (scene == core::LevelBattle) {
    // Through the level page, which chooses the set and stores the level, as a player does.
    engine_->loadScene(core::ClassicLevelSelect);
    frame();
    closeAdvertisement();
    const bool found = clickByName("Level1");
    if (!found || engine_->scenes().current() != core::LevelBattle) {
      throw std::runtime_error(std::string("the classic level page did not start level 1 (") +
                               (found ? "clicked" : "no button") + ", scene " +
                               std::to_string(engine_->scenes().current()) + ")");
    }
  } else {
    if (scene == core::CustomBattle) {
      engine_->store().setString(levels::slotKey(kCustomSlot), customLevelText());
      engine_->store().setInt("LevelsEditLoad", kCustomSlot);
    }
    engine_->loadScene(scene);
  }
  recordsBefore_ = bot_.battles().size();
  ++battles_;
}

void Soak::sample(long long minute) {
  const int scene = engine_->scenes().current();
  const long long objects = static_cast<long long>(engine_->world().objectCount());
  const Resident memory = residentMemory();
  const long long store = storeBytes(storeFile_);
  std::string problem;
  if (!warm_) {
    warmupObjects_[scene] = std::max(warmupObjects_[scene], objects);
    warmupStore_ = std::max(warmupStore_, store);
    // Warm once the warm-up minutes have passed and every scene has had a battle.
    if (minute >= options_.warmupMinutes && battles_ > static_cast<long long>(std::size(kScenes))) {
      warm_ = true;
      baselinePeak_ = memory.peak;
    }
  } else {
    long long most = 0;
    if (auto seen = warmupObjects_.find(scene); seen != warmupObjects_.end())
      most = seen->second;
    else
      for (const auto& [_, count] : warmupObjects_) most = std::max(most, count);
    if (objects > static_cast<long long>(static_cast<double>(most) * (1 + kObjectSlack))) {
      problem += " objects over " + std::to_string(most) + "+25%;";
    }
    if (memory.peak > static_cast<long long>(static_cast<double>(baselinePeak_) * (1 + kMemoryTolerance))) {
      problem += " peak memory over " + std::to_string(baselinePeak_) + " KiB+5%;";
    }
    if (store > warmupStore_ + kStoreSlackBytes) {
      problem += " store over " + std::to_string(warmupStore_) + "+" + std::to_string(kStoreSlackBytes) + " bytes;";
    }
  }
  std::cout << "minute=" << minute << " scene=" << scene << " battles=" << battles_ << " objects=" << objects
            << " rss_kib=" << memory.now << " peak_rss_kib=" << memory.peak << " store_bytes=" << store
            << (warm_ ? "" : " warm-up") << (problem.empty() ? "" : " BROKEN:" + problem) << "\n";
  std::cout.flush();
  if (!problem.empty()) broken_ = true;
}

int Soak::run() {
  const long long totalFrames = options_.minutes * kFramesPerMinute;
  std::size_t next = 0;
  long long battleFrames = 0;  // frames of battle time so far
  long long thisBattle = 0;    // frames of the running battle
  int adsInARow = 0;
  startBattle(kScenes[next]);
  while (battleFrames < totalFrames) {
    if (closeAdvertisement()) {  // its two frames are not battle time
      if (++adsInARow > 100) throw std::runtime_error("an advertisement does not close");
      continue;
    }
    adsInARow = 0;
    bot_.beforeFrame(*engine_);
    const bool over = bot_.battles().size() > recordsBefore_ && bot_.battleOver();
    if (over || thisBattle >= kMaxBattleMinutes * kFramesPerMinute) {
      next = (next + 1) % std::size(kScenes);
      startBattle(kScenes[next]);
      thisBattle = 0;
      continue;
    }
    frame();
    ++battleFrames;
    ++thisBattle;
    if (battleFrames % kFramesPerMinute == 0) sample(battleFrames / kFramesPerMinute);
  }
  bot_.finish();
  long long waves = 0;
  for (const autoplay::BattleRecord& record : bot_.battles()) waves += record.wavesCleared;
  const bool warmed = warm_;
  std::cout << "verdict: "
            << (broken_  ? "FAIL"
                : warmed ? "PASS"
                         : "FAIL (still warming up at the end)")
            << " after " << options_.minutes << " minutes of battle time, " << battles_ << " battles, " << waves
            << " waves cleared\n";
  return broken_ || !warmed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) return 2;
  try {
    ScratchFolder folder(options->seed);
    int code = 0;
    {
      Soak soak(*options, folder.path());
      code = soak.run();
    }
    return code;
  } catch (const std::exception& e) {
    std::cerr << "tankwaves_soak: " << e.what() << "\n";
    return 1;
  }
}
