/*
 * Runs an X server, a program in the background and fake user input for tests, each held by an
 * object whose destructor ends or releases it. The two process classes fork, and the child turns
 * into the wanted program through one shared exec helper. A display name gained from the X
 * server's pipe goes to the game through its environment and to the input sender, which opens its
 * own connection. Missing tools are reported as a problem text to be checked before use, since the
 * input calls don't check their pointers.
 */
#include "app/x11_session.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/store_test_support.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace testing_support {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// Runs only in a forked child. The argument pointers borrow from the caller's strings, which last
// until execv replaces the process. execv returns only on failure, and _exit then leaves without
// running the exit handlers or flushing the buffers copied from the parent.
[[noreturn]] void execute(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  if (access(kXvfb, X_OK) != 0) {
    problem_ = "needs Xvfb (the xvfb package)";
    return;
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    problem_ = "no pipe";
    return;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  pid_ = fork();
  if (pid_ == 0) {
    close(pipeEnds[0]);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    execute(kXvfb, {"-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                    std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"});
  }
  // With the parent's write end closed, an X server that dies early gives end of file at once
  // instead of a wait for the timeout.
  close(pipeEnds[1]);
  // Xvfb writes the display's number once it accepts clients.
  std::string number;
  // The 20 seconds apply to each byte, not to the whole number. Reading "99" and a newline gives
  // the name ":99"; a failed fork, a timeout or an early end leaves the number empty.
  pollfd wait{pipeEnds[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 20000) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  if (number.empty())
    problem_ = "the X server did not come up";
  else
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // A pid of -1 from a failed fork must not reach kill, which would take it as every process it
  // may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

BackgroundProcess::BackgroundProcess(const std::string& program, const std::vector<std::string>& args,
                                     const std::vector<std::string>& env, const std::filesystem::path& folder)
    : outFile_(folder / "background.out"), errFile_(folder / "background.err") {
  // Flushed before the fork, or the child's freopen would write out its copy of the pending text a
  // second time.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_ = fork();
  if (pid_ == 0) {
    if (!std::freopen(outFile_.c_str(), "w", stdout) || !std::freopen(errFile_.c_str(), "w", stderr)) _exit(127);
    for (const std::string& e : env) {
      // Split at the first '=' only: "ASAN_OPTIONS=detect_leaks=1" sets ASAN_OPTIONS to
      // "detect_leaks=1".
      const auto eq = e.find('=');
      setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    execute(program, args);
  }
}

BackgroundProcess::~BackgroundProcess() {
  // An exit code of 0 or more means wait() has reaped the child, so its pid may already belong to
  // another process.
  if (pid_ <= 0 || exitCode_ >= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::string BackgroundProcess::out() const { return store_test::readBytes(outFile_); }
std::string BackgroundProcess::err() const { return store_test::readBytes(errFile_); }

bool BackgroundProcess::waitForError(const std::string& text, std::chrono::seconds most) const {
  const auto until = std::chrono::steady_clock::now() + most;
  while (std::chrono::steady_clock::now() < until) {
    if (err().find(text) != std::string::npos) return true;
    if (waitpid(pid_, nullptr, WNOHANG) != 0) return err().find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

int BackgroundProcess::wait(std::chrono::seconds most) {
  if (exitCode_ >= 0) return exitCode_;
  const auto until = std::chrono::steady_clock::now() + most;
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Death by a signal is told as a shell does: signal 11 gives 139.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return exitCode_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Past the limit the child is killed and reaped; the caller gets -1, while the stored 137 keeps
  // the destructor from signalling the pid again.
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  exitCode_ = 128 + SIGKILL;
  return -1;
}

// XTest's three calls, from libXtst at run time (its headers are not needed to build the tests).
struct FakeInput::Api {
  void* library = nullptr;
  int (*key)(Display*, unsigned, Bool, unsigned long) = nullptr;
  int (*motion)(Display*, int, int, int, unsigned long) = nullptr;
  int (*button)(Display*, unsigned, Bool, unsigned long) = nullptr;
};

FakeInput::FakeInput(const std::string& display) : api_(new Api) {
  api_->library = dlopen("libXtst.so.6", RTLD_NOW);
  if (!api_->library) {
    problem_ = "needs libXtst (the libxtst6 package)";
    return;
  }
  api_->key = reinterpret_cast<decltype(api_->key)>(dlsym(api_->library, "XTestFakeKeyEvent"));
  api_->motion = reinterpret_cast<decltype(api_->motion)>(dlsym(api_->library, "XTestFakeMotionEvent"));
  api_->button = reinterpret_cast<decltype(api_->button)>(dlsym(api_->library, "XTestFakeButtonEvent"));
  display_ = XOpenDisplay(display.c_str());
  if (!api_->key || !api_->motion || !api_->button)
    problem_ = "libXtst lacks the fake input calls";
  else if (!display_)
    problem_ = "cannot open the display " + display;
}

FakeInput::~FakeInput() {
  // The display closes first, because Xlib may call hooks of the extension library while closing.
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
  if (api_->library) dlclose(api_->library);
  delete api_;
}

// Takes an X keysym name such as "Up" or "space" and blocks for the time held. Without the flush
// after the press, it could sit in Xlib's buffer and reach the server together with the release.
void FakeInput::key(const char* key, std::chrono::milliseconds held) {
  auto* d = static_cast<Display*>(display_);
  const unsigned code = XKeysymToKeycode(d, XStringToKeysym(key));
  api_->key(d, code, True, 0);
  XFlush(d);
  std::this_thread::sleep_for(held);
  api_->key(d, code, False, 0);
  XFlush(d);
}

void FakeInput::movePointer(int x, int y) {
  auto* d = static_cast<Display*>(display_);
  // Screen -1 means the one the pointer is on.
  api_->motion(d, -1, x, y, 0);
  XFlush(d);
}

void FakeInput::click(int x, int y) {
  auto* d = static_cast<Display*>(display_);
  movePointer(x, y);
  // The pauses let motion, press and release fall in different frames: 100 ms is about six frames
  // at 60 a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  api_->button(d, 1, True, 0);
  XFlush(d);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  api_->button(d, 1, False, 0);
  XFlush(d);
}

void FakeInput::closeWindows() {
  auto* d = static_cast<Display*>(display_);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return;
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom close = XInternAtom(d, "WM_DELETE_WINDOW", False);
  // Asks each top-level window to close with the message a window manager would send, so the
  // program can shut down by itself. With an empty event mask the event goes to the client that
  // created the window.
  for (unsigned i = 0; i < count; ++i) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = children[i];
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(close);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, children[i], False, NoEventMask, &e);
  }
  if (children) XFree(children);
  XFlush(d);
}

}  // namespace testing_support
