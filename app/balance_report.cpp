#include "balance_report.h"

#include <SDL_log.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <sstream>

#include "autoplay/autoplay.h"
#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/file_write.h"
#include "engine/platform/draw_list.h"
#include "engine/platform/fonts.h"
#include "engine/platform/image_library.h"
#include "engine/platform/renderer.h"
#include "engine/scripts/store_dump.h"
#include "engine/store/store.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "scenes/class_wide_fields.h"
#include "scenes/game_assets.h"
#include "scenes/scene_registry.h"
#include "stop_signals.h"
#include "text/font_files.h"

namespace app {

namespace {

// Each frame of a battle is given this same time, so results don't depend on how fast the machine
// runs. A cap of 18000 frames is then 300 seconds of play.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The store values of the four upgrades in each set: first run, half way, everything bought.
struct Upgrades {
  const char* name;
  int moveSpeed, lifes, powerupChance, stars;
};
// A position in this array is the upgrade number used in Battle and the row order in the picture.
// summary() takes entry 0 as the first run and the last entry as everything bought, so keep them
// in rising order.
constexpr Upgrades kUpgrades[] = {{"first", 1, 1, 1, 1}, {"half", 5, 5, 5, 2}, {"maxed", 10, 10, 10, 4}};
// Has to equal the number of entries in kUpgrades: the loops below index the array up to this
// bound.
constexpr int kUpgradeSets = 3;

// These spellings go into the CSV and the summary, and they are the ones parseBalanceLevels
// accepts, so a set name from the table can be typed back into a level list.
const char* setName(BalanceSet set) {
  switch (set) {
    case BalanceSet::Classic: return "classic";
    case BalanceSet::New: return "new";
    default: return "random";
  }
}

struct Battle {
  BalanceLevel level;
  int upgrades = 0;  // index into kUpgrades
  int seed = 1;
};

struct Row {
  Battle battle;
  autoplay::BattleRecord record;
};

// True when the whole text is one number: "12x" stops before the x and is refused, as are an empty
// text and a value too large for int. `out` may already hold 12 after the refused "12x", so
// callers must drop it on false.
bool parseInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

// One battle on a fresh engine and store: the upgrades stored, the level chosen through its
// set's component on the level page, then the bot plays until the battle ends or the cap.
autoplay::BattleRecord playBattle(const Battle& b, long long frames, const std::filesystem::path& storeFile) {
  scenes::resetClassWideFields();
  std::error_code ec;
  std::filesystem::remove(storeFile, ec);
  engine::Engine::Services services;
  services.store = engine::Store::openUnsynced(storeFile);  // thrown away after the battle
  services.seed = static_cast<std::uint64_t>(b.seed);
  services.language = std::make_unique<engine::FixedSystemLanguage>("English");
  engine::Engine engine(std::move(services));
  scenes::registerScenes(engine.scenes());
  scenes::registerGameSounds(engine);  // no device is open: the clips are known, none plays
  engine::Store& store = engine.store();
  const Upgrades& u = kUpgrades[b.upgrades];
  store.setInt(core::keys::kMoveSpeed, u.moveSpeed);
  store.setInt(core::keys::kLifes, u.lifes);
  store.setInt(core::keys::kPowerupChance, u.powerupChance);
  store.setInt(core::keys::kStars, u.stars);

  if (b.level.set == BalanceSet::Random) {
    engine.loadScene(core::RandomLevel);
  } else {
    const bool classic = b.level.set == BalanceSet::Classic;
    engine.loadScene(classic ? core::ClassicLevelSelect : core::NewLevelSelect);
    store.setInt(core::keys::kLevelToLoad, b.level.number);
    if (classic) {
      engine.world().findComponent<levels::ClassicLevels>()->classicLevelLoad();
    } else {
      engine.world().findComponent<levels::Levels>()->newLevelLoad();
    }
    engine.loadScene(core::LevelBattle);
  }
  autoplay::Autoplay bot;
  for (long long i = 0; i < frames && !bot.battleOver(); ++i) {
    bot.beforeFrame(engine);
    engine.frame(kFrameSeconds);
  }
  bot.finish();
  return bot.battles().empty() ? autoplay::BattleRecord{} : bot.battles().front();
}

// The order of the columns must match the header line in runBalanceReport. Level 3 of the classic
// set, half upgraded, with seed 2 starts as "classic,3,half,2,".
std::string csvLine(const Row& r) {
  const autoplay::BattleRecord& x = r.record;
  return std::string(setName(r.battle.level.set)) + "," + std::to_string(r.battle.level.number) + "," +
         kUpgrades[r.battle.upgrades].name + "," + std::to_string(r.battle.seed) + "," +
         std::to_string(x.wavesCleared) + "," + std::to_string(x.kills) + "," + std::to_string(x.livesUsed) + "," +
         std::to_string(x.score) + "," + std::to_string(x.frames) + "\n";
}

// A worker's file: "index waves kills lives score frames" a line.
std::string workerLine(std::size_t index, const autoplay::BattleRecord& x) {
  // readWorkerFiles extracts the fields in exactly this order. The index alone identifies the
  // battle, because parent and workers hold the same list.
  return std::to_string(index) + " " + std::to_string(x.wavesCleared) + " " + std::to_string(x.kills) + " " +
         std::to_string(x.livesUsed) + " " + std::to_string(x.score) + " " + std::to_string(x.frames) + "\n";
}

// Plays the battles that `claim` hands out (the index of the next one nobody plays yet, or the
// count when none is left) and writes their lines to its file. True when all went well. Each
// battle is played on a fresh engine and store, so which worker plays it changes nothing.
template <typename Claim>
bool runWorker(const std::vector<Battle>& battles, int job, long long frames, const std::filesystem::path& work,
               Claim claim) {
  std::string lines;
  try {
    for (std::size_t i = claim(); i < battles.size(); i = claim())
      lines += workerLine(i, playBattle(battles[i], frames, work / ("store-" + std::to_string(job) + ".db")));
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: a balance battle failed: " << e.what() << "\n";
    return false;
  }
  return engine::writeWholeFile(work / ("worker-" + std::to_string(job) + ".txt"), lines).empty();
}

// Reads the files of workers 0 to jobs - 1 back into `records`; false when a battle is missing.
bool readWorkerFiles(const std::vector<Battle>& battles, int jobs, const std::filesystem::path& work,
                     std::vector<autoplay::BattleRecord>& records) {
  records.assign(battles.size(), {});
  // Tells a battle that is missing from one whose record is all zeros.
  std::vector<bool> seen(battles.size(), false);
  for (int job = 0; job < jobs; ++job) {
    std::ifstream in(work / ("worker-" + std::to_string(job) + ".txt"));
    std::size_t index = 0;
    autoplay::BattleRecord r;
    // A missing file or an unreadable line simply ends this loop. The battles it should have
    // covered stay unseen, and the check at the end reports them.
    while (in >> index >> r.wavesCleared >> r.kills >> r.livesUsed >> r.score >> r.frames) {
      if (index >= battles.size()) return false;
      records[index] = r;
      seen[index] = true;
    }
  }
  return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

// Runs the workers as child processes and reads their files back into `records`. Where no
// process can be started (the browser build), one worker plays every battle in this process;
// the rows are the same.
bool runWorkers(const std::vector<Battle>& battles, const BalanceConfig& config, const std::filesystem::path& work,
                std::vector<autoplay::BattleRecord>& records, const StopSignals& stop) {
#ifdef TANKWAVES_NO_THREADS
  (void)stop;
  std::size_t next = 0;
  return runWorker(battles, 0, config.frames, work, [&next] { return next++; }) &&
         readWorkerFiles(battles, 1, work, records);
#else
  const int jobs = std::max(1, std::min<int>(config.jobs, static_cast<int>(battles.size())));
  // The workers take the next battle from one counter they share, so none stands idle while
  // another still has a queue of long battles (which a fixed share of the list would leave).
  void* shared =
      mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::cerr << "tankwaves: cannot share the balance battles between workers\n";
    return false;
  }
  static_assert(std::atomic<std::size_t>::is_always_lock_free, "the counter is shared between processes");
  auto* next = new (shared) std::atomic<std::size_t>(0);
  std::cout.flush();
  std::cerr.flush();
  const pid_t parent = getpid();
  std::vector<pid_t> children;
  bool ok = true;
  for (int job = 0; job < jobs && !stop.caught(); ++job) {
    const pid_t pid = fork();
    if (pid == 0) {
      // A worker dies with the report, however it ends.
      if (!StopSignals::prepareChild(parent)) _exit(1);
      _exit(runWorker(battles, job, config.frames, work, [next] { return next->fetch_add(1); }) ? 0 : 1);
    }
    if (pid < 0) {
      std::cerr << "tankwaves: cannot start a balance worker\n";
      ok = false;
      break;
    }
    children.push_back(pid);
  }
  // Looked at every few milliseconds rather than waited for: a stop that comes just before a
  // blocking wait would otherwise go unseen until a worker ends (minutes).
  constexpr useconds_t kLookEveryUs = 10'000;
  bool stopped = false;
  for (std::size_t i = 0; i < children.size();) {
    int status = 0;
    if (stop.caught()) {
      // Stopped: the workers end now (those not yet waited for), and are waited for, so that
      // none writes into the work folder while it is removed.
      for (std::size_t j = i; j < children.size(); ++j) kill(children[j], SIGKILL);
      for (std::size_t j = i; j < children.size(); ++j) waitpid(children[j], &status, 0);
      stopped = true;
      break;
    }
    const pid_t done = waitpid(children[i], &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) {
      usleep(kLookEveryUs);  // a stop cuts the pause short
      continue;
    }
    if (done != children[i] || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    ++i;
  }
  munmap(shared, sizeof(std::atomic<std::size_t>));
  if (stopped || stop.caught()) return false;
  return ok && readWorkerFiles(battles, jobs, work, records);
#endif
}

// --- the picture ---

constexpr int kMargin = 16;
constexpr int kTitleH = 40;
constexpr int kRowLabelW = 120;
// The distance from one cell to the next. Cells are filled 2 pixels smaller, which leaves the gaps
// between them.
constexpr int kCell = 30;
constexpr int kBlockHeaderH = 28;  // the set's name and the level numbers
constexpr int kBlockGap = 12;
constexpr int kMinColumns = 12;  // room for the title

// The order of the sets is fixed, whatever the order of the list, and a set without levels gets no
// block. The picture size, the picture and the summary all use this, so they agree on the blocks.
std::vector<BalanceSet> blocksOf(const std::vector<BalanceLevel>& levels) {
  std::vector<BalanceSet> blocks;
  for (BalanceSet s : {BalanceSet::Classic, BalanceSet::New, BalanceSet::Random})
    if (std::any_of(levels.begin(), levels.end(), [s](const BalanceLevel& l) { return l.set == s; }))
      blocks.push_back(s);
  return blocks;
}

// A level named twice gets one column: "classic:2,classic:1-3" gives 1, 2, 3. Sorting by number is
// enough because all entries are of one set.
std::vector<BalanceLevel> levelsOf(const std::vector<BalanceLevel>& levels, BalanceSet set) {
  std::vector<BalanceLevel> out;
  for (const BalanceLevel& l : levels)
    if (l.set == set && std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
  std::sort(out.begin(), out.end(), [](const BalanceLevel& a, const BalanceLevel& b) { return a.number < b.number; });
  return out;
}

void addText(engine::DrawList& list, engine::FontId font, const std::string& text, engine::RectF at, int size,
             engine::Color tint, engine::HAlign align = engine::HAlign::Left) {
  engine::DrawCommand c;
  c.kind = engine::DrawCommand::Kind::Text;
  c.text = text;
  c.font = font;
  c.fontSize = size;
  c.hAlign = align;
  c.dest = at;
  c.tint = tint;
  // A mean is drawn into the same rectangle as its cell's fill, so text carries an order of its
  // own while fills keep the default.
  c.order = 1;
  list.add(c);
}

void addFill(engine::DrawList& list, engine::RectF at, engine::Color colour) {
  engine::DrawCommand c;
  c.kind = engine::DrawCommand::Kind::Fill;
  c.dest = at;
  c.tint = colour;
  list.add(c);
}

// Dark red for none, through amber, to green for the most waves any cell reached.
engine::Color heat(double share) {
  share = std::clamp(share, 0.0, 1.0);
  const auto mix = [](int a, int b, double t) { return static_cast<std::uint8_t>(a + (b - a) * t); };
  // The two halves meet at the same amber, so there is no jump at 0.5. A share of 0.25 gives t =
  // 0.5 and the colour 175, 95, 30.
  if (share < 0.5) {
    const double t = share * 2;
    return {mix(120, 230, t), mix(20, 170, t), mix(20, 40, t), 255};
  }
  const double t = (share - 0.5) * 2;
  return {mix(230, 40, t), mix(170, 190, t), mix(40, 70, t), 255};
}

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

using MeanTable = std::map<std::pair<int, int>, double>;  // (level slot, upgrades) -> mean waves

std::string writePicture(const std::filesystem::path& file, const std::vector<BalanceLevel>& levels,
                         const std::vector<Row>& rows, long long frames) {
  try {
    // The size comes from the same block and level lists as the loops below, so the last row and
    // column fit the image.
    const PictureSize size = balancePictureSize(levels);
    engine::ImageLibrary images;
    engine::FontSystem fonts;
    const engine::FontId font = fonts.addFont(text::fontFile(text::FontFamily::Latin).string());
    auto renderer = engine::Renderer::createOffscreen(size.width, size.height);
    renderer->setFonts(&fonts);
    renderer->setClearColor({24, 24, 32, 255});

    // Starting from 1 avoids a division by zero when no wave was cleared, and keeps weak results
    // from looking good: a best mean of 0.5 becomes amber, not full green.
    double most = 1;
    std::map<std::tuple<int, int, int>, std::pair<double, int>> sums;  // (set, level, upgrades)
    for (const Row& r : rows) {
      // A new key starts at zero sum and zero count. A level listed twice adds to the same key,
      // and its mean stays right because the count grows too.
      auto& s = sums[{static_cast<int>(r.battle.level.set), r.battle.level.number, r.battle.upgrades}];
      s.first += r.record.wavesCleared;
      s.second += 1;
    }
    for (const auto& [key, s] : sums) most = std::max(most, s.first / s.second);

    engine::DrawList list;
    const engine::Color white{235, 235, 235, 255}, grey{150, 150, 160, 255};
    addText(list, font, "WAVES CLEARED, MEAN OVER SEEDS (CAP " + std::to_string(frames) + " FRAMES)",
            {kMargin, kMargin, static_cast<float>(size.width - 2 * kMargin), kTitleH - 8}, 18, white);
    // From here y only moves down: header, three rows and a gap for each block, the same sum as
    // blockH in balancePictureSize.
    float y = kMargin + kTitleH;
    for (BalanceSet set : blocksOf(levels)) {
      const std::vector<BalanceLevel> here = levelsOf(levels, set);
      addText(list, font,
              set == BalanceSet::Classic ? "CLASSIC"
              : set == BalanceSet::New   ? "NEW"
                                         : "RANDOM",
              {kMargin, y, kRowLabelW, kBlockHeaderH}, 16, {255, 196, 57, 255});
      for (std::size_t c = 0; c < here.size(); ++c) {
        const float x = kMargin + kRowLabelW + static_cast<float>(c * kCell);
        if (set != BalanceSet::Random)
          addText(list, font, std::to_string(here[c].number), {x, y, kCell, kBlockHeaderH}, 12, grey,
                  engine::HAlign::Center);
      }
      y += kBlockHeaderH;
      for (int u = 0; u < kUpgradeSets; ++u) {
        addText(list, font, kUpgrades[u].name, {kMargin, y, kRowLabelW - 8, kCell}, 14, white);
        for (std::size_t c = 0; c < here.size(); ++c) {
          const engine::RectF cell{kMargin + kRowLabelW + static_cast<float>(c * kCell), y, kCell - 2, kCell - 2};
          auto it = sums.find({static_cast<int>(set), here[c].number, u});
          // No battle was played for this cell. It gets a neutral fill, and the division below is
          // skipped.
          if (it == sums.end()) {
            addFill(list, cell, {50, 50, 60, 255});
            continue;
          }
          const double mean = it->second.first / it->second.second;
          addFill(list, cell, heat(mean / most));
          // Low shares have a dark fill and need light ink. A mean of 1 where the best is 5 has a
          // share of 0.2 and gets the light one.
          const engine::Color ink =
              mean / most < 0.25 ? engine::Color{235, 235, 235, 255} : engine::Color{16, 16, 16, 255};
          addText(list, font, oneDecimal(mean), cell, 11, ink, engine::HAlign::Center);
        }
        y += kCell;
      }
      y += kBlockGap;
    }
    renderer->draw(list, images);
    renderer->takeScreenshot(file);
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

// What the table says, for the terminal: per set and upgrade set the mean waves, then the
// levels no seed got past the first wave at first run and those every seed at all maxed
// played to the cap without losing a life or the base.
std::string summary(const std::vector<BalanceLevel>& levels, const std::vector<Row>& rows, long long cap) {
  std::ostringstream out;
  for (BalanceSet set : blocksOf(levels)) {
    out << setName(set) << ":";
    for (int u = 0; u < kUpgradeSets; ++u) {
      double sum = 0;
      int n = 0;
      // The mean is taken over battles, not over level means, so a level listed twice weighs
      // double here. Without battles the line shows 0.0.
      for (const Row& r : rows)
        if (r.battle.level.set == set && r.battle.upgrades == u) sum += r.record.wavesCleared, ++n;
      out << " " << kUpgrades[u].name << " " << oneDecimal(n ? sum / n : 0);
    }
    out << " (mean waves)\n";
  }
  std::string none, flawless;
  for (const BalanceLevel& l : levels) {
    int firstCleared = 0, maxedLosses = 0, maxedRuns = 0;
    for (const Row& r : rows) {
      if (!(r.battle.level == l)) continue;
      // Keeps the best result over the seeds: waves of 0, 0 and 1 give 1, so the level isn't
      // listed as uncleared.
      if (r.battle.upgrades == 0) firstCleared = std::max(firstCleared, r.record.wavesCleared);
      if (r.battle.upgrades == kUpgradeSets - 1) {
        ++maxedRuns;
        // A battle that ended before the cap counts as lost, whatever ended it. `cap` must
        // therefore be the frame limit the battles were played with.
        if (r.record.livesUsed > 0 || r.record.frames < cap) ++maxedLosses;
      }
    }
    std::string name = " [";
    name += setName(l.set);
    if (l.set != BalanceSet::Random) {
      name += ' ';
      name += std::to_string(l.number);
    }
    name += "]";
    if (firstCleared == 0) none += name;
    if (maxedRuns > 0 && maxedLosses == 0) flawless += name;
  }
  out << "no wave cleared in any seed at first run:" << (none.empty() ? " none" : none) << "\n";
  out << "nothing lost in any seed with everything maxed:" << (flawless.empty() ? " none" : flawless) << "\n";
  return out.str();
}

// A work folder of this run's own for the workers' stores and files, removed at the end.
struct WorkFolder {
  // Stays empty until the folder has been made, and an empty path makes the destructor do nothing.
  std::filesystem::path path;
  ~WorkFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

std::optional<std::vector<BalanceLevel>> parseBalanceLevels(const std::string& list) {
  std::vector<BalanceLevel> out;
  std::stringstream items(list);
  std::string item;
  while (std::getline(items, item, ',')) {
    const std::size_t colon = item.find(':');
    // Without a colon, find gives npos and substr takes the whole item. An empty item, as in
    // "classic,,new", matches no set name and fails the list.
    const std::string name = item.substr(0, colon);
    if (name == "random") {
      if (colon != std::string::npos) return std::nullopt;
      out.push_back({BalanceSet::Random, 0});
      continue;
    }
    BalanceSet set;
    if (name == "classic")
      set = BalanceSet::Classic;
    else if (name == "new")
      set = BalanceSet::New;
    else
      return std::nullopt;
    const int count =
        levels::levelCount(set == BalanceSet::Classic ? levels::LevelSet::Classic : levels::LevelSet::New);
    int first = 1, last = count;
    if (colon != std::string::npos) {
      // For "classic:2-5" the dash splits the range into 2 and 5, which adds four levels. For
      // "new:3" there is no dash and `last` stays equal to `first`. "2-" and "-3" fail because one
      // side is empty.
      const std::string range = item.substr(colon + 1);
      const std::size_t dash = range.find('-');
      if (!parseInt(range.substr(0, dash), first)) return std::nullopt;
      last = first;
      if (dash != std::string::npos && !parseInt(range.substr(dash + 1), last)) return std::nullopt;
      if (first < 1 || last > count || first > last) return std::nullopt;
    }
    for (int n = first; n <= last; ++n) out.push_back({set, n});
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// The dereference relies on this fixed list being valid; "random" alone already keeps the result
// from being empty.
std::vector<BalanceLevel> allBalanceLevels() { return *parseBalanceLevels("classic,new,random"); }

// For "classic:1-3,random" the minimum of 12 columns applies: the width is 32 + 120 + 360 = 512.
// Two blocks of 28 + 90 + 12 = 130 give a height of 32 + 40 + 260 = 332.
PictureSize balancePictureSize(const std::vector<BalanceLevel>& levels) {
  std::size_t columns = kMinColumns;
  const std::vector<BalanceSet> blocks = blocksOf(levels);
  for (BalanceSet set : blocks) columns = std::max(columns, levelsOf(levels, set).size());
  const int blockH = kBlockHeaderH + kUpgradeSets * kCell + kBlockGap;
  return {2 * kMargin + kRowLabelW + static_cast<int>(columns) * kCell,
          2 * kMargin + kTitleH + static_cast<int>(blocks.size()) * blockH};
}

namespace {

// The report itself; its work folder is gone when it returns.
int makeBalanceReport(const BalanceConfig& config, const StopSignals& stop) {
  std::error_code ec;
  std::filesystem::create_directories(config.folder, ec);
  if (!std::filesystem::is_directory(config.folder, ec)) {
    std::cerr << "tankwaves: cannot make the balance report folder "
              << engine::excerptForMessage(config.folder.string()) << "\n";
    return 1;
  }
  WorkFolder work;
  {
    // A fresh folder of its own (mkdtemp), never one that somebody else made under the name.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tankwaves-balance-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
      std::cerr << "tankwaves: cannot make a work folder for the balance report\n";
      return 1;
    }
    work.path = pattern;
  }
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);  // a battle's information lines, many times over

  std::vector<Battle> battles;
  for (const BalanceLevel& level : config.levels)
    for (int u = 0; u < kUpgradeSets; ++u)
      for (int seed = 1; seed <= config.seeds; ++seed) battles.push_back({level, u, seed});
  std::vector<autoplay::BattleRecord> records;
  if (!runWorkers(battles, config, work.path, records, stop)) {
    std::cerr << (stop.caught() ? "tankwaves: the balance report was stopped\n"
                                : "tankwaves: the balance battles did not all finish\n");
    return 1;
  }
  std::vector<Row> rows;
  std::string csv = "set,level,upgrades,seed,waves_cleared,kills,lives_used,score,frames\n";
  for (std::size_t i = 0; i < battles.size(); ++i) {
    rows.push_back({battles[i], records[i]});
    csv += csvLine(rows.back());
  }
  if (const std::string error = engine::writeWholeFile(config.folder / "balance.csv", csv); !error.empty()) {
    std::cerr << "tankwaves: cannot write the balance table: " << error << "\n";
    return 1;
  }
  if (const std::string error = writePicture(config.folder / "balance.png", config.levels, rows, config.frames);
      !error.empty()) {
    std::cerr << "tankwaves: cannot write the balance picture: " << error << "\n";
    return 1;
  }
  std::cout << summary(config.levels, rows, config.frames);
  return 0;
}

}  // namespace

int runBalanceReport(const BalanceConfig& config) {
  // A stop (Ctrl+C, SIGTERM) ends the workers and removes the work folder, then ends the
  // report by that signal.
  StopSignals stop;
  const int exitCode = makeBalanceReport(config, stop);
  stop.endByCaughtSignal();
  return exitCode;
}

}  // namespace app
