#pragma once
// A window's real input for the tests that play the game in a window: an X server of its own
// (Xvfb on a free display, told by -displayfd), the game as a child process on it, and keys, the
// pointer and the window's close sent through the X server's XTest extension (libXtst, opened at
// run time), so the game gets them as SDL gets a player's. Each part says why it is not there
// (no Xvfb, no libXtst), for the test to skip.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// Xvfb on a display of its own, width x height, stopped when the object goes.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// ":N", or empty when the server did not start (problem() says why).
  const std::string& name() const { return name_; }
  const std::string& problem() const { return problem_; }

 private:
  pid_t pid_ = -1;
  std::string name_, problem_;
};

/// A program running beside the test, its output in files; killed when the object goes.
class BackgroundProcess {
 public:
  BackgroundProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& env, const std::filesystem::path& folder);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  std::string out() const;
  std::string err() const;
  /// Waits until standard error holds `text` or the process ended; true when it holds it.
  bool waitForError(const std::string& text, std::chrono::seconds most) const;
  /// Waits for the end; the exit code, or -1 when it ran past `most` (then it is killed).
  int wait(std::chrono::seconds most);

 private:
  pid_t pid_ = -1;
  int exitCode_ = -1;
  std::filesystem::path outFile_, errFile_;
};

/// The X server's fake input on a display.
class FakeInput {
 public:
  explicit FakeInput(const std::string& display);
  ~FakeInput();
  FakeInput(const FakeInput&) = delete;
  FakeInput& operator=(const FakeInput&) = delete;

  /// Empty when the fake input works; otherwise why not.
  const std::string& problem() const { return problem_; }
  /// Holds the key of X keysym name `key` ("Up", "space") for `held`.
  void key(const char* key, std::chrono::milliseconds held);
  void movePointer(int x, int y);
  /// A left click at x, y.
  void click(int x, int y);
  /// Asks every top-level window to close, as a window manager's close button does.
  void closeWindows();

 private:
  struct Api;
  Api* api_ = nullptr;
  void* display_ = nullptr;
  std::string problem_;
};

}  // namespace testing_support
