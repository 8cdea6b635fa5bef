// A mutation fuzzer for the readers of outside text: level texts (custom slots in the store),
// input scripts (--replay), level codes (pasted, typed, in a link or on the command line) and run
// logs (what the leaderboard server is sent). Each round mutates a seed, feeds it to the reader and
// checks what the reader promises, so a sanitizer build catches memory faults and the checks catch
// wrong results. Level codes also get rounds of random bytes, and mutants of format 1 whose check is
// made to match again (so the reader's unpacking, behind the check, sees them). Runs without any
// other tool:
//
//   tankwaves_fuzz level|script|code|runlog ROUNDS [SEED]
//
// Exit code 0 when every round held, 1 with the failing input written to
// "fuzz-failure-<target>.txt" (escaped on the line printed) otherwise, 2 on bad arguments.
#include <SDL.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sdl_input.h"
#include "engine/scripts/input_script.h"
#include "engine/scripts/store_dump.h"
#include "engine/world/random.h"
#include "levels/builtin_levels.h"
#include "levels/floor_tiles.h"
#include "levels/level_code.h"
#include "levels/level_grid.h"
#include "levels/random_field.h"
#include "online/byte_packing.h"
#include "online/run_log.h"

namespace {

// Pieces that reach the readers' edge cases faster than random bytes do.
const char* const kTokens[] = {
    "/",
    " ",
    "\t",
    "\n",
    "\r\n",
    "-",
    "+",
    "0",
    "13",
    "14",
    "2147483647",
    "2147483648",
    "-2147483649",
    "99999999999",
    "1.5",
    "nan",
    "inf",
    "-inf",
    "1e39",
    "0x1p3",
    "#",
    "\\n",
    "\\",
    "\xff",
    std::string("\0", 1).c_str(),
    "wait ",
    "key down ",
    "key up ",
    "key press ",
    "touch down ",
    "touch move ",
    "touch up ",
    "mouse down ",
    "mouse move ",
    "mouse up ",
    "click ",
    "click #",
    "screenshot ",
    "dump-store ",
    "dump-scene ",
    "dump-ui ",
    "expect-store ",
    "quit",
    "space",
    "escape",
    "f11",
    "z",
    "9",
    "4294967297",
    "1.",
    "2.",
    "0.",
    "level=",
    "&",
    "O",
    "U",
    "Z",
};

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  std::string mutate(std::string text) {
    const int steps = 1 + pick(8);
    for (int n = 0; n < steps; ++n) {
      const std::size_t at = text.empty() ? 0 : pick(static_cast<int>(text.size()) + 1);
      switch (pick(6)) {
        case 0:
          if (!text.empty() && at < text.size()) text[at] = static_cast<char>(pick(256));
          break;
        case 1: text.insert(at, 1, static_cast<char>(pick(256))); break;
        case 2:
          if (at < text.size()) text.erase(at, 1 + pick(16));
          break;
        case 3: text.insert(at, kTokens[pick(std::size(kTokens))]); break;
        case 4:
          if (at < text.size()) text.insert(at, text.substr(at, 1 + pick(64)));  // repeat a piece
          break;
        case 5:
          if (at < text.size()) text.resize(at);
          break;
      }
    }
    return text;
  }
  // One to three letters of the code alphabet changed, put in or taken out: a mutant that stays
  // all letters, so a check made to match lets it through to the unpacking.
  std::string changeLetters(std::string text) {
    constexpr std::string_view kLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (int n = 1 + pick(3); n > 0 && text.size() > 2; --n) {
      const std::size_t at = 2 + pick(text.size() - 2);
      const char letter = kLetters[static_cast<std::size_t>(pick(kLetters.size()))];
      switch (pick(3)) {
        case 0: text[at] = letter; break;
        case 1: text.insert(at, 1, letter); break;
        default: text.erase(at, 1); break;
      }
    }
    return text;
  }
  std::string randomBytes() {
    std::string text(static_cast<std::size_t>(pick(300)), '\0');
    for (char& ch : text) ch = static_cast<char>(pick(256));
    return text;
  }
  int pick(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_)); }

 private:
  std::mt19937_64 random_;
};

int lineCount(const std::string& text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

// What the level reader promises, checked for one input. Empty when it held.
std::string checkLevelText(const std::string& text) {
  levels::LevelGrid grid;
  for (auto& row : grid.cells) row.fill(7);
  int row = 0, column = 0;
  const levels::LevelTextRead read = levels::readLevelText(text, grid, row, column);
  if (row < 0 || row > levels::kGridRows || column < 0 || column >= levels::kGridColumns ||
      (row == levels::kGridRows && column != 0))
    return "the position ended outside the grid";
  if (read.written < 0 || read.written > levels::kGridRows * levels::kGridColumns || read.skipped < 0 ||
      read.ignored < 0)
    return "impossible counts";
  if (read.written != row * levels::kGridColumns + column) return "the position does not follow the values written";
  // Whatever the grid now holds survives a write and a read unchanged.
  levels::LevelGrid again;
  int r = 0, c = 0;
  levels::readLevelText(levels::writeLevelText(grid), again, r, c);
  if (again != grid || r != levels::kGridRows || c != 0) return "a written grid does not read back the same";
  return "";
}

long long codesTaken = 0;  // reported at the end: rounds that reached a whole field

// What the level code reader promises, checked for one input. Empty when it held.
std::string checkLevelCode(const std::string& text) {
  const levels::LevelCodeRead read = levels::readLevelCode(text);
  codesTaken += read.taken() ? 1 : 0;
  const levels::LevelCodeRead again = levels::readLevelCode(text);
  if (read.taken() != again.taken() || read.reason != again.reason || read.grid != again.grid)
    return "two reads of one text differ";
  if (!read.taken()) {
    if (read.reason.empty() || read.reason.size() > 200)
      return "a refusal without a reason, or one that quotes too much";
    if (read.baseOutOfReach()) return "a warning about a field that was not taken";
    return "";
  }
  if (!read.reason.empty()) return "a code taken with a reason for refusing it";
  if (read.format != levels::kLevelCodeFormat) return "a code of another format taken";
  if (levels::cellsWithoutTile(*read.grid) != 0) return "a code taken gives a cell that has no tile";
  // The field comes back from its own code, with the same warning.
  const std::string code = levels::writeLevelCode(*read.grid);
  if (code.size() > levels::kMaxLevelCodeLength) return "a field's code is longer than the reader takes";
  const levels::LevelCodeRead back = levels::readLevelCode(code);
  if (!back.taken() || *back.grid != *read.grid) return "a field taken does not come back from its own code";
  if (back.entryCutOff != read.entryCutOff) return "one field, two warnings";
  return "";
}

// A mutant that is all letters of format 1 gets its last five letters made its check again.
void matchCheck(std::string& text) {
  constexpr std::string_view kLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  if (text.size() < 8 || text.rfind("1.", 0) != 0) return;
  if (text.find_first_not_of(kLetters, 2) != std::string::npos) return;
  const std::string body = text.substr(0, text.size() - 5);
  text = body + levels::levelCodeCheck(body);
}

// What the script parser promises, checked for one input. Empty when it held.
std::string checkScript(const std::string& text) {
  const auto parsed = engine::parseInputScript(text);
  // The same text parses the same way twice.
  const auto summary = [](const auto& result) {
    std::string out;
    if (const auto* error = std::get_if<engine::ScriptError>(&result))
      return std::to_string(error->line) + error->reason;
    for (const engine::ScriptStep& step : std::get<std::vector<engine::ScriptStep>>(result))
      out += std::to_string(static_cast<int>(step.kind)) + ":" + std::to_string(step.line) + ":" + step.text + "\n";
    return out;
  };
  if (summary(parsed) != summary(engine::parseInputScript(text))) return "two parses of one text differ";
  const int lines = lineCount(text);
  if (const auto* error = std::get_if<engine::ScriptError>(&parsed)) {
    if (error->line < 1 || error->line > lines) return "an error on a line that does not exist";
    if (error->reason.empty() || error->reason.size() > 400) return "an error reason that is empty or quotes too much";
    return "";
  }
  using K = engine::ScriptStep::Kind;
  for (const engine::ScriptStep& step : std::get<std::vector<engine::ScriptStep>>(parsed)) {
    if (step.line < 1 || step.line > lines) return "a step on a line that does not exist";
    if ((step.kind == K::KeyDown || step.kind == K::KeyUp || step.kind == K::KeyPress) &&
        !engine::SdlInput::isKeyName(step.text))
      return "a key step with a name outside the key table";
    if (!std::isfinite(step.position.x) || !std::isfinite(step.position.y)) return "a position that is not finite";
    if (step.kind == K::Wait && step.count < 0) return "a negative wait";
  }
  return "";
}

// What the run log reader promises, for one input: the packed bytes, or (with a leading 'U')
// unpacked bytes that are packed first, so mutations reach past the packing. Empty when it held.
std::string checkRunLog(const std::string& raw) {
  const std::string packed = !raw.empty() && raw[0] == 'U' ? online::pack(raw.substr(1)) : raw;
  const auto parsed = online::parseRunLog(packed);
  const auto again = online::parseRunLog(packed);
  if (parsed.index() != again.index()) return "two reads of one log differ";
  if (const auto* error = std::get_if<online::RunLogError>(&parsed)) {
    if (error->reason.empty()) return "an error without a reason";
    if (error->offset > online::kMaxUnpackedBytes) return "an error offset beyond the bytes";
    return "";
  }
  const online::RunLog& log = std::get<online::RunLog>(parsed);
  if (log.frames.empty() || log.frames.size() > online::kMaxFrames) return "a frame count outside the rules";
  if (!(log.gameSeconds() <= online::kMaxGameSeconds)) return "more game time than the rules allow";
  std::size_t events = 0;
  for (const online::RunFrame& f : log.frames) {
    if (!(f.step >= 0 && f.step <= 0.1f)) return "a step outside the rules";
    events += f.events;
  }
  if (events != log.events.size()) return "frames that claim other events than there are";
  const auto back = online::parseRunLog(online::encodeRunLog(log));
  if (!std::holds_alternative<online::RunLog>(back) || std::get<online::RunLog>(back) != log)
    return "a log read does not write and read back the same";
  return "";
}

std::vector<std::string> seeds(const std::string& target) {
  std::vector<std::string> result;
  if (target == "runlog") {
    online::RunLog log;
    log.start.input.held = {"space", "up"};
    log.start.input.touches = {{2, {3, 4}, engine::TouchPhase::Began}};
    log.start.input.pending = {{engine::InputEvent::KeyUp, "up", 0, {}}};
    auto input = [](engine::InputEvent::Kind kind, std::string key, int id, engine::Vec2 p) {
      online::RunEvent e;
      e.input = {kind, std::move(key), id, p};
      return e;
    };
    log.events = {input(engine::InputEvent::KeyDown, "left", 0, {}),
                  input(engine::InputEvent::TouchDown, {}, 1, {5, 6}),
                  input(engine::InputEvent::MouseUp, {}, 0, {7, 8}), input(engine::InputEvent::Text, "ab", 0, {})};
    log.events.push_back({online::RunEvent::Kind::Click, {}, {}, "Bomba"});
    log.events.push_back({online::RunEvent::Kind::Screen, {}, {640, 480}, {}});
    for (int i = 0; i < 300; ++i) log.frames.push_back({i < 200 ? 1.0f / 60 : 1.0f / 144, i % 50 == 0 ? 1u : 0u});
    const std::string packed = online::encodeRunLog(log);
    result.push_back(packed);
    result.push_back("U" + std::get<std::string>(online::unpack(packed, online::kMaxUnpackedBytes)));
    return result;
  }
  if (target == "level") {
    for (levels::LevelSet set : {levels::LevelSet::Classic, levels::LevelSet::New})
      for (int n = 1; n <= levels::levelCount(set); n += 7)
        result.push_back(levels::writeLevelText(*levels::resolvedLevel(set, n)));
    result.emplace_back("");
    return result;
  }
  if (target == "code") {
    for (levels::LevelSet set : {levels::LevelSet::Classic, levels::LevelSet::New})
      for (int n = 1; n <= levels::levelCount(set); n += 7)
        result.push_back(levels::writeLevelCode(*levels::resolvedLevel(set, n)));
    engine::Random random(3);
    for (int i = 0; i < 4; ++i)  // fields that take the cells packing
      result.push_back(levels::writeLevelCode(levels::drawRandomField(random, levels::randomFloorCodes()).code));
    result.push_back(levels::writeLevelCode(levels::LevelGrid{}));
    result.push_back(levels::groupedLevelCode(result.front()));
    result.push_back("https://example.org/tankwaves.html?level=" + result.front() + "&x=1");
    result.push_back("2." + result.front().substr(2));  // other formats
    result.push_back("10." + result.front().substr(2));
    result.push_back("0." + result.front().substr(2));
    result.emplace_back("");
    return result;
  }
  result.emplace_back(
      "wait 3\nkey press space\ntouch down 1 10.5 20\ntouch move 1 11 21\ntouch up 1\n"
      "mouse down 5 5\nmouse up 5 5\nclick PLAY\\nNOW\nclick #Back\nexpect-store Coins 50\nquit\n");
  const std::filesystem::path scenarios = std::filesystem::path(TANKWAVES_SOURCE_DIR) / "tests" / "scenarios";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(scenarios, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    result.push_back(text.str());
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  long long rounds = 0;
  std::uint64_t seed = 1;
  const std::string target = argc > 1 ? argv[1] : "";
  const auto number = [](const char* text, auto& out) {
    const char* end = text + std::char_traits<char>::length(text);
    const auto result = std::from_chars(text, end, out);
    return result.ec == std::errc() && result.ptr == end;
  };
  if ((target != "level" && target != "script" && target != "code" && target != "runlog") || argc < 3 || argc > 4 ||
      !number(argv[2], rounds) || rounds < 1 || (argc == 4 && !number(argv[3], seed))) {
    std::cerr << "usage: tankwaves_fuzz level|script|code|runlog ROUNDS [SEED]\n";
    return 2;
  }
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);  // the readers' warnings for every round
  const auto check = target == "level"    ? checkLevelText
                     : target == "code"   ? checkLevelCode
                     : target == "script" ? checkScript
                                          : checkRunLog;
  const std::vector<std::string> pool = seeds(target);
  Mutator mutator(seed);
  std::vector<std::string> corpus = pool;
  for (long long round = 0; round < rounds; ++round) {
    std::string input = mutator.mutate(corpus[mutator.pick(corpus.size())]);
    if (target == "code") {
      const int kind = mutator.pick(16);
      if (kind == 0) input = mutator.randomBytes();
      if (kind >= 1 && kind <= 4) input = mutator.changeLetters(pool[mutator.pick(pool.size())]);
      if (kind <= 6) matchCheck(input);
    }
    if (input.size() > (1u << 16)) input.resize(1u << 16);
    if (const std::string fault = check(input); !fault.empty()) {
      const std::string file = "fuzz-failure-" + target + ".txt";
      std::ofstream(file, std::ios::binary) << input;
      std::cerr << "tankwaves_fuzz " << target << ": round " << round << " (seed " << seed << "): " << fault
                << "; input in " << file << ": " << engine::excerptForMessage(input) << "\n";
      return 1;
    }
    // Keep some mutants so that mutations build on each other; the pool stays small.
    if (mutator.pick(8) == 0) corpus[mutator.pick(corpus.size())] = std::move(input);
  }
  std::cout << "tankwaves_fuzz " << target << ": " << rounds << " rounds held (seed " << seed << ")";
  if (target == "code") std::cout << ", " << codesTaken << " of them whole levels";
  std::cout << "\n";
  return 0;
}
