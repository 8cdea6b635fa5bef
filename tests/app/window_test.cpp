// The game's window on a bare X server (Xvfb, no window manager): F11 makes the window fill the
// display and back, and every frame is drawn at the size the window really has.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/run_process.h"
#include "harness/temp_folder.h"

using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";

struct Size {
  int width = 0;
  int height = 0;
};

Size pngSize(const std::filesystem::path& file) {
  SDL_Surface* png = IMG_Load(file.c_str());
  if (!png) return {};
  const Size size{png->w, png->h};
  SDL_FreeSurface(png);
  return size;
}

}  // namespace

TEST(Window, FullscreenWithoutAWindowManagerDrawsAtTheWindowsRealSize) {
  if (!std::filesystem::exists(kXvfbRun)) GTEST_SKIP() << "needs Xvfb (xvfb-run)";
  TempFolder data;
  const auto shot = [&](const char* name) { return (data.path() / name).string(); };
  const std::filesystem::path script = data.path() / "f11.txt";
  std::ofstream(script) << "wait 5\nscreenshot " << shot("windowed.png") << "\nkey press f11\nwait 10\nscreenshot "
                        << shot("fullscreen.png") << "\nkey press f11\nwait 10\nscreenshot " << shot("back.png")
                        << "\nquit\n";
  auto r = runProcess(kXvfbRun,
                      {"-a", "-s", "-screen 0 1920x1080x24", TANKWAVES_EXE, "--data-dir", data.path().string(),
                       "--fixed-dt", "0.0166667", "--replay", script.string()},
                      {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                       // With the sanitizers on: full stacks, so that the leaks of the system
                       // libraries a window loads can be told from the game's own.
                       "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0",
                       "LSAN_OPTIONS=suppressions=" TANKWAVES_SOURCE_DIR "/tests/app/window_leaks.supp"});
  // xvfb-run's server can fail to come up on a loaded machine; that says nothing of the window.
  if (r.exitCode != 0 && r.err.find("no display available") != std::string::npos)
    GTEST_SKIP() << "the X server of xvfb-run did not come up: " << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // What the game drew, step by step: its picture is the renderer's output.
  struct Step {
    const char* shot;
    int width, height;
  };
  const Step steps[] = {{"windowed.png", 1280, 720}, {"fullscreen.png", 1920, 1080}, {"back.png", 1280, 720}};
  for (const Step& s : steps) {
    const Size drawn = pngSize(data.path() / s.shot);
    EXPECT_EQ(drawn.width, s.width) << s.shot;
    EXPECT_EQ(drawn.height, s.height) << s.shot;
  }

  // After each change: the size SDL reports, the renderer's output and the window on the server.
  const std::regex line(R"(window: fullscreen (\w+), SDL (\d+)x(\d+), drawn (\d+)x(\d+), on the X server (\d+)x(\d+))");
  std::vector<std::smatch> changes;
  for (auto it = std::sregex_iterator(r.err.begin(), r.err.end(), line); it != std::sregex_iterator(); ++it)
    changes.push_back(*it);
  ASSERT_EQ(changes.size(), 2u) << r.err;
  const Step expected[] = {{"borderless", 1920, 1080}, {"off", 1280, 720}};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::smatch& m = changes[i];
    EXPECT_EQ(m[1].str(), expected[i].shot) << m.str();
    for (int group : {2, 4, 6}) {
      EXPECT_EQ(std::stoi(m[group].str()), expected[i].width) << m.str();
      EXPECT_EQ(std::stoi(m[group + 1].str()), expected[i].height) << m.str();
    }
  }
  EXPECT_EQ(r.err.find("does not match the window"), std::string::npos) << r.err;
}
