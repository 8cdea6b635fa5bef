#include "game_runner.h"

#include "game_run.h"

namespace app {

// The desktop's loop: frames back to back; the presentation paces windowed frames itself.
int runGame(const Options& options) {
  GameRun run(options);
  if (auto exitCode = run.start()) return *exitCode;
  for (;;) {
    switch (run.frame()) {
      case GameRun::Next::Continue: break;
      case GameRun::Next::Finish: return run.finish();
      case GameRun::Next::Fail: return 1;
    }
  }
}

}  // namespace app
