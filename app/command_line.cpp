/*
 * Turns the arguments of a run into an options record or one error message, and supplies the help
 * text. The parser walks the list once, from left to right: flags set a field, while options with
 * a value take the next argument, check its form and store it. Numbers and sizes go through two
 * small helpers that accept a text only as a whole. Rules that involve two or more options are
 * tested after the walk, when everything given is known. Nothing is carried out here; the only
 * look outside the arguments is at the folder of a screenshot file.
 */
#include "command_line.h"

#include "engine/std_compat.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/scripts/store_dump.h"

namespace app {

namespace {

// The one number parser of the command line: the whole text, decimal only ("12", "-3",
// "0.25", "1e-2"), no spaces, no sign "+", no hex, and for floats nothing infinite or NaN.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  // Marks where a complete parse must stop. For "12x" the conversion succeeds with 12 but stops at
  // the x, so its end pointer differs from this one and the text is refused.
  const char* end = text.data() + text.size();
  std::from_chars_result result{};
  if constexpr (std::is_floating_point_v<T>) {
    // The float conversion can accept words such as "inf" and "nan", so the result is tested as
    // well. Callers rely on this: a NaN makes every comparison false and would slip through a
    // range check such as s <= 0 || s > 1.
    result = engine::fromCharsFloat(text.data(), end, out);
    if (result.ec == std::errc() && !std::isfinite(out)) return false;
  } else {
    // The type of `out` sets the limits: a number too large for it comes back as an error rather
    // than wrapped, and a minus sign is refused for unsigned types, so a seed of "-1" fails.
    result = std::from_chars(text.data(), end, out);
  }
  return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// "WIDTHxHEIGHT", each a whole number from 1 to kMaxSide.
bool parseSize(const std::string& text, Size& out) {
  constexpr int kMaxSide = 16384;
  // Splits at the first x: "1280x720" gives "1280" and "720". With "1x2x3" the second part is
  // "2x3", which parseNumber refuses because it stops at the x; "x720" fails on its empty first
  // part.
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  // `out` may already hold a width when the height turns out bad, so a caller must use it only
  // after true. The range is tested last, once both numbers are known to be parsed.
  return parseNumber(text.substr(0, x), out.width) && parseNumber(text.substr(x + 1), out.height) && out.width >= 1 &&
         out.height >= 1 && out.width <= kMaxSide && out.height <= kMaxSide;
}

}  // namespace

// The ranges and defaults in this text are typed by hand, so they must be changed together with
// the code they describe: scene 0 to 10 is checked in parseCommandLine, and the 18000 frames of a
// balance battle are the 60 * 300 in BalanceConfig.
std::string usage() {
  return "usage: tankwaves [options]\n"
         "  --data-dir DIR   keep the save store in DIR (created if missing)\n"
         "  --headless       no window and no sound device\n"
         "  --scene N        start at scene N, 0 to 10 (default 0, the menu)\n"
         "  --frames N       stop after N frames\n"
         "  --fixed-dt S     every frame lasts S seconds (default: real time; 1/60 headless)\n"
         "  --seed N         seed the random generator\n"
         "  --dump-store     at the end, print every stored key: KEY<TAB>KIND<TAB>VALUE\n"
         "  --dump-scene     at the end, print the objects of the current scene\n"
         "  --dump-ui        at the end, print the interface of the current scene\n"
         "  --record F       write the input of this run to F as an input script\n"
         "  --replay F       play the input script F back, frame by frame\n"
         "  --screenshot F   at the end, write a PNG of the last frame to F (headless: runs one\n"
         "                   frame unless --frames says otherwise)\n"
         "  --size WxH       window size (default 1280x720), or headless screen size in pixels\n"
         "                   (default 1920x1080)\n"
         "  --level-sheet F  write a PNG of all sixty built-in levels to F and end\n"
         "  --ads RESULT     show no advertisement: answer each at once with RESULT, one of\n"
         "                   finished, skipped, failed\n"
         "  --offline        the game counts as offline (no free coins, no extra-life offer)\n"
         "  --store-panel    open the store panel (four values of its own, kept in the\n"
         "                   store) on a screen of its own instead of a scene\n"
         "  --autoplay       a bot plays the player's tank in every battle, through the\n"
         "                   player's keys and buttons; without --frames the run ends with\n"
         "                   the battle\n"
         "  --autoplay-report F  with --autoplay: at the end, write one line per battle to F\n"
         "                   (scene, level, seed, waves, kills, lives, score, coins, frames)\n"
         "  --balance-report D  the bot plays the built-in levels and the random field at\n"
         "                   three upgrade sets; writes balance.csv and balance.png to D\n"
         "  --balance-levels L  with --balance-report: only these levels, such as\n"
         "                   classic,new:3,classic:2-5,random\n"
         "  --balance-seeds N  with --balance-report: seeds 1 to N (default 3)\n"
         "  --balance-frames N  with --balance-report: frames at most per battle (18000)\n"
         "  --balance-jobs N  with --balance-report: worker processes (default 4)\n"
         "  --export-level N  print the level code of custom slot N and end\n"
         "  --import-level CODE --slot N  write the level of CODE into custom slot N and end\n"
         "  --play-level CODE  open the custom battle on the level of CODE (the store's slots\n"
         "                   and \"LevelsEditLoad\" are left as they are)\n"
         "  --record-run F   write the run log of each battle on a built-in level to F when it\n"
         "                   ends (the last one stays; one still running at the end, so far)\n"
         "  --replay-run F   replay the run log F headless, print what the battle came to, end\n"
         "  --server URL     the leaderboard server (kept in the store for later starts;\n"
         "                   --server none forgets it)\n"
         "  --help           show this text\n"
         "  --version        show the version\n";
}

// Returns at the first bad argument, so one message is reported and the options read until then
// are dropped. An option given twice keeps its last value: "--seed 1 --seed 2" leaves 2.
std::variant<Options, ParseError> parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  // Remembers that --scene was present, whatever its number, so an explicit "--scene 0" still
  // conflicts with --store-panel and --play-level although 0 is also the default.
  bool sceneGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the option and moves the loop's own index onto it, so the loop does
    // not read the value as an option next. The value is taken as it stands, even with a leading
    // dash, which is how "-3" reaches a number check. False means that the option was the last
    // argument.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--dump-store") {
      o.dumpStore = true;
    } else if (arg == "--dump-scene") {
      o.dumpScene = true;
    } else if (arg == "--dump-ui") {
      o.dumpUi = true;
    } else if (arg == "--store-panel") {
      o.storePanel = true;
    } else if (arg == "--level-sheet") {
      // An empty argument, as a shell passes for "", is refused like a missing one.
      if (!value(v) || v.empty()) return ParseError{"--level-sheet needs a file name for the PNG"};
      o.levelSheet = v;
    } else if (arg == "--record") {
      if (!value(v) || v.empty()) return ParseError{"--record needs a file to write the input to"};
      o.record = v;
    } else if (arg == "--replay") {
      if (!value(v) || v.empty()) return ParseError{"--replay needs an input script"};
      o.replay = v;
    } else if (arg == "--record-run" || arg == "--replay-run") {
      // Both options share the check, so the message starts with the option as typed, and the
      // conditional below picks the field to assign.
      if (!value(v) || v.empty()) return ParseError{arg + " needs a run log file"};
      (arg == "--record-run" ? o.recordRun : o.replayRun) = v;
    } else if (arg == "--server") {
      if (!value(v) || (v != "none" && !((v.rfind("http://", 0) == 0 && v.size() > 7) ||
                                         (v.rfind("https://", 0) == 0 && v.size() > 8))))
        return ParseError{"--server needs an http:// or https:// address, or none"};
      o.server = v;
    } else if (arg == "--ads") {
      if (!value(v) || (v != "finished" && v != "skipped" && v != "failed"))
        return ParseError{"--ads needs finished, skipped or failed"};
      o.ads = v;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--autoplay-report") {
      if (!value(v) || v.empty()) return ParseError{"--autoplay-report needs a file to write the report to"};
      o.autoplayReport = v;
    } else if (arg == "--balance-report") {
      if (!value(v) || v.empty()) return ParseError{"--balance-report needs a folder for the report"};
      o.balanceReport = v;
    } else if (arg == "--balance-levels") {
      // Only emptiness is checked; the list is kept as text, and set names or level numbers are
      // not looked at in this function.
      if (!value(v) || v.empty()) return ParseError{"--balance-levels needs a list such as classic,new:3,random"};
      o.balanceLevels = v;
    } else if (arg == "--balance-seeds") {
      int n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 1 || n > 1000)
        return ParseError{"--balance-seeds needs a number from 1 to 1000"};
      o.balanceSeeds = n;
    } else if (arg == "--balance-frames") {
      long long n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 1)
        return ParseError{"--balance-frames needs a whole number of frames, 1 or more"};
      o.balanceFrames = n;
    } else if (arg == "--balance-jobs") {
      int n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 1 || n > 64)
        return ParseError{"--balance-jobs needs a number from 1 to 64"};
      o.balanceJobs = n;
    } else if (arg == "--export-level") {
      int n = 0;
      // Any whole number that fits an int passes, negative ones included; the range of slots is
      // not checked here.
      if (!value(v) || !parseNumber(v, n)) return ParseError{"--export-level needs a slot number"};
      o.exportLevel = n;
    } else if (arg == "--import-level") {
      // Unlike the file options, an empty code is not refused here but stored as given.
      if (!value(v)) return ParseError{"--import-level needs a level code"};
      o.importLevel = v;
    } else if (arg == "--slot") {
      int n = 0;
      if (!value(v) || !parseNumber(v, n)) return ParseError{"--slot needs a slot number"};
      o.slot = n;
    } else if (arg == "--play-level") {
      if (!value(v)) return ParseError{"--play-level needs a level code"};
      o.playLevel = v;
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this flag, so a bad argument later on the line still gives an error
      // instead of the help.
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return ParseError{"--data-dir needs a folder"};
      o.dataDir = v;
    } else if (arg == "--scene") {
      int n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 0 || n > 10)
        return ParseError{"--scene needs a scene number from 0 to 10"};
      o.scene = n;
      sceneGiven = true;
    } else if (arg == "--frames") {
      long long n = 0;
      // Zero is accepted, unlike for --balance-frames, which starts at 1.
      if (!value(v) || !parseNumber(v, n) || n < 0)
        return ParseError{"--frames needs a whole number of frames, 0 or more"};
      o.frames = n;
    } else if (arg == "--fixed-dt") {
      float s = 0;
      if (!value(v) || !parseNumber(v, s) || s <= 0 || s > 1)
        return ParseError{"--fixed-dt needs a frame time in seconds, above 0 and at most 1"};
      o.fixedDt = s;
    } else if (arg == "--seed") {
      std::uint64_t n = 0;
      if (!value(v) || !parseNumber(v, n)) return ParseError{"--seed needs a whole number, 0 or more"};
      o.seed = n;
    } else if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return ParseError{"--screenshot needs a file name for the PNG"};
      std::filesystem::path file(v);
      std::error_code ec;
      // A bare name such as "shot.png" has no parent path and skips this test; "out/shot.png"
      // needs the folder "out" to exist already. With the error code passed, a path that cannot be
      // examined counts as no folder instead of throwing, and so ends in this message.
      if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
        return ParseError{"--screenshot needs a file in an existing folder: " + engine::excerptForMessage(v)};
      if (std::filesystem::is_directory(file, ec))
        return ParseError{"--screenshot needs a file, not a folder: " + engine::excerptForMessage(v)};
      o.screenshot = file;
    } else if (arg == "--size") {
      Size size;
      if (!value(v) || !parseSize(v, size))
        return ParseError{"--size needs WIDTHxHEIGHT, whole numbers of pixels from 1 to 16384"};
      o.size = size;
    } else {
      // Stray words land here too, since an argument that is not the value of an option has to be
      // an option itself.
      return ParseError{"unknown option: " + engine::excerptForMessage(arg)};
    }
  }
  // These checks wait until the loop is done so that order does not matter: --autoplay may come
  // before or after --autoplay-report.
  if (o.autoplayReport && !o.autoplay) return ParseError{"--autoplay-report reports on --autoplay: add it"};
  if (!o.balanceReport && (o.balanceLevels || o.balanceSeeds || o.balanceFrames || o.balanceJobs))
    return ParseError{
        "--balance-levels, --balance-seeds, --balance-frames and --balance-jobs go with --balance-report"};
  if (o.storePanel && sceneGiven) return ParseError{"--store-panel opens a screen of its own: leave out --scene"};
  // Together with the next check this makes the two options a pair: either one without the other
  // is an error.
  if (o.importLevel && !o.slot) return ParseError{"--import-level needs --slot N: the slot to write"};
  if (o.slot && !o.importLevel) return ParseError{"--slot names the slot of --import-level: add it"};
  if (o.importLevel && o.exportLevel) return ParseError{"--import-level and --export-level: one at a time"};
  if (o.playLevel && (sceneGiven || o.storePanel))
    return ParseError{"--play-level opens the custom battle (scene 10): leave out --scene and --store-panel"};
  if (o.playLevel && (o.importLevel || o.exportLevel))
    return ParseError{"--play-level plays a code; --import-level and --export-level go on their own"};
  return o;
}

}  // namespace app
