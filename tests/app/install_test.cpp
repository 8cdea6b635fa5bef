// `cmake --install` into a fresh prefix, as a player or a packager would, and what lands there:
// the executable, the desktop entry, the icons, the man page, the licence and the notice; and
// the running window, which a task bar must be able to match to that desktop entry.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/run_process.h"
#include "art/image_ops.h"
#include "art/sprite_catalogue.h"
#include "engine/store_test_support.h"
#include "harness/temp_folder.h"
#include "tankwaves_version.h"

using store_test::readBytes;
using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

constexpr const char* kDesktopFileValidate = "/usr/bin/desktop-file-validate";
constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
constexpr const char* kXprop = "/usr/bin/xprop";

// The keys of the [Desktop Entry] group; a key given twice is kept as "" so that it fails.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(text);
  std::string line, group;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      group = line;
      continue;
    }
    const auto eq = line.find('=');
    if (group != "[Desktop Entry]" || eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    keys[key] = keys.count(key) ? "" : line.substr(eq + 1);
  }
  return keys;
}

// Every long option ("--name") in `text`.
std::set<std::string> longOptions(const std::string& text) {
  std::set<std::string> found;
  static const std::regex option("--[a-z][a-z-]*[a-z]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// A fresh prefix with the build installed into it, once for the whole suite.
class Installed : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new TempFolder;
    install_ = new testing_support::ProcessResult(
        runProcess(TANKWAVES_CMAKE, {"--install", TANKWAVES_BUILD_DIR, "--prefix", prefix_->path().string()}));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete prefix_;
  }
  void SetUp() override { ASSERT_EQ(install_->exitCode, 0) << install_->out << install_->err; }
  static fs::path at(const std::string& relative) { return prefix_->path() / relative; }
  static std::map<std::string, std::string> entry() {
    return desktopEntry(readBytes(at("share/applications/tankwaves.desktop")));
  }

  static TempFolder* prefix_;
  static testing_support::ProcessResult* install_;
};
TempFolder* Installed::prefix_ = nullptr;
testing_support::ProcessResult* Installed::install_ = nullptr;

}  // namespace

TEST_F(Installed, TheExecutableRunsAndTellsTheProjectsVersion) {
  const fs::path exe = at("bin/tankwaves");
  ASSERT_TRUE(fs::is_regular_file(exe));
  EXPECT_NE(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::none);
  auto r = runProcess(exe.string(), {"--version"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "tankwaves " TANKWAVES_VERSION "\n");
}

TEST_F(Installed, TheDesktopEntryIsValidAndNamesWhatWasInstalled) {
  const fs::path file = at("share/applications/tankwaves.desktop");
  ASSERT_TRUE(fs::is_regular_file(file));
  if (fs::exists(kDesktopFileValidate)) {
    auto r = runProcess(kDesktopFileValidate, {file.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out + r.err, "");  // hints and warnings too
  }
  const std::string text = readBytes(file);
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << "the entry's group comes first";
  auto keys = entry();
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Tank Waves");
  EXPECT_FALSE(keys["Comment"].empty());
  EXPECT_EQ(keys["Terminal"], "false");
  EXPECT_NE(keys["Categories"].find("Game;"), std::string::npos) << keys["Categories"];
  EXPECT_EQ(keys["Categories"].back(), ';');
  // Exec is the installed program, started through the PATH (bin under the prefix).
  EXPECT_EQ(keys["Exec"], "tankwaves");
  EXPECT_TRUE(fs::is_regular_file(at("bin/" + keys["Exec"])));
  // Icon is a theme name, found in every installed size.
  ASSERT_FALSE(keys["Icon"].empty());
  EXPECT_EQ(keys["Icon"].find('/'), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(at("share/icons/hicolor/32x32/apps/" + keys["Icon"] + ".png")));
  EXPECT_EQ(keys["StartupWMClass"], "tankwaves");
}

TEST_F(Installed, TheIconsAreTheGamesIconAtEachHicolorSize) {
  const engine::Image& icon = art::sprite("icon").frames.front();
  ASSERT_EQ(icon.width, 32);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    const fs::path file = at("share/icons/hicolor/" + side + "x" + side + "/apps/tankwaves.png");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, size) << file;
    EXPECT_EQ(png->h, size) << file;
    const auto pixel = [&](int x, int y) {
      const auto* p =
          static_cast<const std::uint8_t*>(png->pixels) + std::ptrdiff_t{y} * png->pitch + std::ptrdiff_t{x} * 4;
      return engine::Rgba{p[0], p[1], p[2], p[3]};
    };
    if (png->w == size && png->h == size) {
      if (size % 32 == 0) {
        // Whole multiples repeat each pixel of the art exactly.
        const engine::Image expected = art::scaled(icon, size / 32);
        int wrong = 0;
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) wrong += !(pixel(x, y) == expected.at(x, y));
        EXPECT_EQ(wrong, 0) << file;
      } else {
        // Other sizes are a smooth resample: the badge's middle stays opaque, its corners clear,
        // and the mean colour stays close to the art's (no channel swapped or lost).
        EXPECT_EQ(pixel(size / 2, size / 2).a, 255) << file;
        EXPECT_EQ(pixel(0, 0).a, 0) << file;
        const auto mean = [](auto&& at, int w, int h, int channel) {
          double sum = 0;
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
              const engine::Rgba p = at(x, y);
              const std::uint8_t c[] = {p.r, p.g, p.b};
              sum += c[channel] * p.a / 255.0;
            }
          return sum / (w * h);
        };
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(mean(pixel, size, size, c), mean([&](int x, int y) { return icon.at(x, y); }, 32, 32, c), 2.0)
              << file << " channel " << c;
      }
    }
    SDL_FreeSurface(png);
  }
}

TEST_F(Installed, TheManPageAndTheReadmeListExactlyTheOptionsOfTheUsage) {
  const fs::path file = at("share/man/man6/tankwaves.6");
  ASSERT_TRUE(fs::is_regular_file(file));
  std::string page = readBytes(file);
  EXPECT_EQ(page.rfind(".TH TANKWAVES 6 ", 0), 0u) << "section 6, games";
  EXPECT_NE(page.find("Tank Waves " TANKWAVES_VERSION), std::string::npos);
  // Roff writes a plain hyphen as "\-".
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  auto help = runProcess(TANKWAVES_EXE, {"--help"});
  ASSERT_EQ(help.exitCode, 0);
  const std::set<std::string> usage = longOptions(help.out);
  ASSERT_GT(usage.size(), 2u) << help.out;
  std::set<std::string> described;  // the options the page gives an entry of their own (.B/.BI)
  static const std::regex entryLine(R"(^\.BI? (--[a-z][a-z-]*[a-z]))");
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, entryLine)) described.insert(m[1]);
  }
  for (const auto& option : usage) EXPECT_TRUE(described.count(option)) << option << " is not in the man page";
  for (const auto& option : longOptions(page))
    EXPECT_TRUE(usage.count(option)) << option << " is in the man page but not in the usage";

  // The README's table of options is the same list.
  const std::string readme = readBytes(fs::path(TANKWAVES_SOURCE_DIR) / "README.md");
  const auto from = readme.find("\n## Command line\n"), to = readme.find("\n### Input scripts\n");
  ASSERT_LT(from, to);
  std::set<std::string> tabled;
  std::istringstream rows(readme.substr(from, to - from));
  for (std::string row; std::getline(rows, row);)
    if (row.rfind("| `--", 0) == 0) tabled.merge(longOptions(row.substr(0, row.find(" |", 2))));
  EXPECT_EQ(tabled, usage);
}

TEST_F(Installed, TheLicenceAndTheNoticeAreInTheDocumentationFolder) {
  const fs::path doc = at("share/doc/tankwaves");
  EXPECT_EQ(readBytes(doc / "LICENSE"), readBytes(fs::path(TANKWAVES_SOURCE_DIR) / "LICENSE"));
  EXPECT_NE(readBytes(doc / "LICENSE").find("the Tank Waves developers"), std::string::npos);
  const std::string notice = readBytes(doc / "THIRD_PARTY.md");
  for (const char* part : {"SDL2 ", "SDL2_mixer", "SDL2_ttf", "SDL2_image", "FreeType", "libpng", "zlib", "Box2D",
                           "SQLite", "libcurl", "DejaVu", "IPA"})
    EXPECT_NE(notice.find(part), std::string::npos) << part;
}

// The running game's window carries the entry's name, its window class and an icon, so that a
// task bar shows it as that entry. Asked of the X server with xprop while the game runs.
TEST_F(Installed, TheWindowMatchesTheDesktopEntry) {
  if (!fs::exists(kXvfbRun) || !fs::exists(kXprop)) GTEST_SKIP() << "needs Xvfb (xvfb-run) and xprop";
  TempFolder data;
  const fs::path props = data.path() / "props.txt";
  // The game runs until it is asked to close (SIGTERM becomes SDL's quit event).
  const std::string script =
      "\"$0\" --data-dir \"$1\" --frames 100000 & game=$!; "
      "for i in $(seq 300); do "
      "  if xprop -name 'Tank Waves' WM_CLASS WM_NAME _NET_WM_NAME _NET_WM_ICON > \"$2\" 2>/dev/null "
      "     && grep -q 'Icon (' \"$2\"; then break; fi; sleep 0.1; "
      "done; kill -TERM $game; wait $game";
  auto r = runProcess(kXvfbRun, {"-a", "sh", "-c", script, TANKWAVES_EXE, data.path().string(), props.string()},
                      {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                       "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0",
                       "LSAN_OPTIONS=suppressions=" TANKWAVES_SOURCE_DIR "/tests/app/window_leaks.supp"});
  // xvfb-run's server can fail to come up on a loaded machine; that says nothing of the window.
  if (r.exitCode != 0 && r.err.find("no display available") != std::string::npos)
    GTEST_SKIP() << "the X server of xvfb-run did not come up: " << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string text = readBytes(props);
  auto keys = entry();
  const std::string wmClass = keys["StartupWMClass"];
  EXPECT_NE(text.find("WM_CLASS(STRING) = \"" + wmClass + "\", \"" + wmClass + "\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("_NET_WM_NAME(UTF8_STRING) = \"" + keys["Name"] + "\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("_NET_WM_ICON(CARDINAL) = \tIcon (32 x 32):"), std::string::npos) << text.substr(0, 400);
}
