#pragma once
// GameRun, shared by the desktop's loop (run_loop.cpp) and the browser's (run_loop_web.cpp),
// which call its frame() at their own pace.

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "autoplay/autoplay.h"
#include "command_line.h"
#include "engine/engine.h"
#include "engine/platform/frame_step_snapper.h"
#include "engine/platform/sdl_input.h"
#include "engine/scripts/input_script.h"
#include "engine/store/store_folder_lock.h"
#include "online/leaderboard_session.h"
#include "online/run_recorder.h"
#include "presentation.h"
#include "scenes/save_notice.h"

namespace app {

// One run of the game in three phases: start() sets everything up and loads the first scene,
// frame() runs one frame (events, the script, the engine, the picture), finish() writes what the
// command line asked for once the last frame has run. Members are declared in the order they
// are made, so they are torn down in reverse and SDL is shut down last.
class GameRun {
 public:
  explicit GameRun(const Options& options) : options_(options) {}

  /// Before start(): where the files of a script's steps go, or why one may not be written
  /// (engine::ScriptHost::placeFile). Without it a script's files go where it names them.
  void setScriptFilePlacement(std::function<std::string(std::string& file)> place) {
    placeScriptFile_ = std::move(place);
  }

  /// Everything before the first frame. An exit code when the game cannot start.
  std::optional<int> start();

  enum class Next { Continue, Finish, Fail };
  /// One frame, or the end of the run: the frame count reached, the window closed, the game or
  /// the script asked to quit (Finish), or a script expectation failed (Fail, already reported).
  /// `realSeconds`, when given, is the real time the frame stands for in place of the clock's
  /// (the browser's loop catching up after it slept); a fixed frame time still wins.
  Next frame(std::optional<float> realSeconds = std::nullopt);

  /// The screenshot and the dumps; the exit code.
  int finish();

  /// After a successful start(): the engine and the presentation, for the browser's page glue.
  engine::Engine& engine() { return *engine_; }
  Presentation& presentation() { return *presentation_; }
  /// The leaderboard has requests under way or waits for a verdict (LeaderboardSession::busy).
  bool leaderboardBusy() const { return leaderboard_ && leaderboard_->busy(); }

 private:
  /// The leaderboard session (with a server) and the battle recorder (with one, or --record-run).
  void startLeaderboard();
  /// Real seconds since the frame before, from SDL's performance counter.
  double measureRealSeconds();
  /// What the run did not do: script steps left (exit 1 when a check or file is among them) and
  /// failed writes of the store (exit 1); one line on standard error each.
  int reportWhatWasLost();

  struct SdlSession {
    bool started = false;
    ~SdlSession() {
      if (started) SDL_Quit();
    }
  };

  const Options& options_;  // outlives the run
  std::function<std::string(std::string& file)> placeScriptFile_;
  SdlSession sdl_;
  std::unique_ptr<engine::StoreFolderLock> folderLock_;  // held until the store has closed
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Presentation> presentation_;
  std::optional<engine::SdlInput> deviceInput_;
  std::string recording_;  // the recorded script, written whole when the run ends
  std::optional<engine::InputRecorder> recorder_;
  std::optional<engine::ScriptPlayer> player_;
  std::optional<autoplay::Autoplay> autoplay_;               // under --autoplay
  std::unique_ptr<online::LeaderboardSession> leaderboard_;  // with a leaderboard server
  std::unique_ptr<online::RunRecorder> runRecorder_;         // under --record-run or with a server
  std::string lastRunLog_;                                   // the packed log of the last battle that ended
  engine::FrameStepSnapper snapper_;                         // a window's measured frame times into steps
  scenes::SaveNoticeWatch saveNotice_;                       // the notice when saving stops or works again

  float fixedDt_ = 0;                // seconds of every frame; 0: real time
  std::optional<long long> frames_;  // frames to run; none: until the game ends
  long long frame_ = 0;              // frames run
  Uint64 lastCounter_ = 0;
  double ticksPerSecond_ = 1;
};

}  // namespace app
