// The browser's loop: the page's animation frames call one game frame each
// (emscripten_set_main_loop), so the game never spins and an idle menu costs what it costs on
// the desktop. Around the frames it keeps the page and the game together:
//   - the store lives in the browser's storage: after a frame that wrote to it, the page copies
//     the files there (web/page.js coalesces copies that overlap and logs a failed one);
//   - the window follows the page's size, and the page's icon is the game's own;
//   - a controller's sticks drive from their first push (see restControllerAxes);
//   - while frames change nothing and no input comes, the loop sleeps (see fallAsleep), except
//     while the leaderboard waits for the server; an answer from it wakes the loop (page.js);
//   - the run's end (exit code, dumps) is handed to the page; the game stays on screen, except
//     after the game's own EXIT: then the game shuts down as the desktop's process would (the
//     store closed, the sound stopped) and the page says that the game has ended.
//   - the page hears when a battle runs (it keeps the screen awake then), and tells the game when
//     a newer build is stored for the next start (the menu says so).
// The functions marked EMSCRIPTEN_KEEPALIVE are called from web/page.js and web/install.js.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/scene_numbers.h"
#include "engine/log.h"
#include "engine/scripts/scene_dump.h"
#include "engine/scripts/store_dump.h"
#include "engine/scripts/ui_dump.h"
#include "engine/store/store.h"
#include "engine/world/game_time.h"
#include "game_run.h"
#include "game_runner.h"
#include "scenes/attract_demo.h"
#include "script_files.h"
#include "window.h"

namespace app {
namespace {

struct BrowserRun {
  explicit BrowserRun(const Options& o) : options(o) {}
  Options options;  // main()'s copy does not outlive main()
  std::unique_ptr<GameRun> run;
  bool started = false;
  bool finished = false;
  bool storeChanged = false;
  bool iconSent = false;
  bool frameDone = false;      // the first frame has run
  std::string dump;            // the last dump handed to the page
  bool battleRunning = false;  // as the page was last told
  // Sleeping while nothing changes (real-time runs only).
  bool maySleep = false;
  bool activity = false;  // an SDL event since the last frame
  int quietFrames = 0;    // frames in a row that changed nothing, without an event
  bool asleep = false;
  Uint64 asleepSince = 0;  // SDL's performance counter when the loop fell asleep
};

// Frames in a row that change nothing, without input, before the loop sleeps: half a second,
// time for a click's sound to end.
constexpr int kQuietFramesBeforeSleep = 30;

BrowserRun* current = nullptr;
bool newVersionWaiting = false;  // the page's news, kept for a game that has not started yet

}  // namespace
}  // namespace app

// SDL's own report of an axis's value (src/joystick/SDL_joystick.c of the SDL that tools/web.sh
// builds); not in its public headers.
extern "C" int SDL_PrivateJoystickAxis(SDL_Joystick* joystick, Uint8 axis, Sint16 value);

namespace app {
namespace {

// JavaScript bodies: clang-format would break their operators apart.
// clang-format off
EM_JS(void, tw_page_first_frame, (), { if (Module.tankwavesFirstFrame) Module.tankwavesFirstFrame(); });
EM_JS(void, tw_page_store_changed, (), { if (Module.tankwavesStoreChanged) Module.tankwavesStoreChanged(); });
EM_JS(void, tw_page_finished, (int code), { if (Module.tankwavesFinished) Module.tankwavesFinished(code); });
EM_JS(void, tw_page_game_ended, (const char* language), {
  if (Module.tankwavesGameEnded) Module.tankwavesGameEnded(UTF8ToString(language));
});
EM_JS(void, tw_page_icon, (const unsigned char* png, int size), {
  if (Module.tankwavesIcon) Module.tankwavesIcon(HEAPU8.slice(png, png + size));
});
EM_JS(void, tw_page_fetch_font, (), { if (Module.tankwavesFetchFont) Module.tankwavesFetchFont(); });
EM_JS(void, tw_page_frame_done, (int drew), { if (Module.tankwavesFrameDone) Module.tankwavesFrameDone(drew); });
EM_JS(void, tw_page_asleep, (double dueSeconds), { if (Module.tankwavesAsleep) Module.tankwavesAsleep(dueSeconds); });
EM_JS(void, tw_page_awake, (), { if (Module.tankwavesAwake) Module.tankwavesAwake(); });
EM_JS(void, tw_page_battle, (int running), { if (Module.tankwavesBattle) Module.tankwavesBattle(running !== 0); });
EM_JS(int, tw_page_width, (), { return Module.tankwavesPageSize ? Module.tankwavesPageSize()[0] : 0; });
EM_JS(int, tw_page_height, (), { return Module.tankwavesPageSize ? Module.tankwavesPageSize()[1] : 0; });
// clang-format on

// The window takes the size the page gives the canvas (CSS pixels); SDL scales the canvas by
// the device's pixel ratio itself.
void followPageSize(GameRun& run) {
  Window* window = run.presentation().window();
  if (!window) return;
  const int w = tw_page_width(), h = tw_page_height();
  if (w <= 0 || h <= 0) return;
  int now_w = 0, now_h = 0;
  SDL_GetWindowSize(window->sdl(), &now_w, &now_h);
  if (now_w != w || now_h != h) SDL_SetWindowSize(window->sdl(), w, h);
}

// SDL takes the first value it hears from an axis for the axis's rest, and the browser reports
// an axis only when it moves: a stick's first push would be taken for its rest and not drive.
// The browser's controllers rest at 0 (their standard layout says so), so every axis of an open
// controller that SDL has not heard from yet is given 0 as its first value.
void restControllerAxes() {
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    if (!joystick) continue;  // not opened (yet)
    SDL_LockJoysticks();
    for (int axis = 0; axis < SDL_JoystickNumAxes(joystick); ++axis) {
      Sint16 rest = 0;
      if (!SDL_JoystickGetAxisInitialState(joystick, axis, &rest))
        SDL_PrivateJoystickAxis(joystick, static_cast<Uint8>(axis), 0);
    }
    SDL_UnlockJoysticks();
  }
}

// The game's icon art as a PNG for the page's tab, once the art is registered.
void sendIcon(BrowserRun& state) {
  if (state.iconSent) return;
  state.iconSent = true;
  SDL_Surface* surface = iconSurface(state.run->engine().images());
  if (!surface) return;
  std::string png(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4 + 1024, '\0');
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (out && IMG_SavePNG_RW(surface, out, 0) == 0) {
    const Sint64 size = SDL_RWtell(out);
    if (size > 0) tw_page_icon(reinterpret_cast<const unsigned char*>(png.data()), static_cast<int>(size));
  }
  if (out) SDL_RWclose(out);
  SDL_FreeSurface(surface);
}

// A battle is running: one of the three battle scenes in play (not the menu's demo), its time
// not frozen by the pause, the game-over screen or an advertisement.
bool battleRunning(engine::Engine& engine) {
  const int scene = engine.scenes().current();
  const bool battleScene = scene == core::RandomLevel || scene == core::LevelBattle || scene == core::CustomBattle;
  return battleScene && !engine.inSideWorld() && engine.time().timeScale() > 0;
}

void tellBattle(BrowserRun& state) {
  const bool running = !state.finished && battleRunning(state.run->engine());
  if (running == state.battleRunning) return;
  state.battleRunning = running;
  tw_page_battle(running ? 1 : 0);
}

void end(BrowserRun& state, int code) {
  state.finished = true;
  tellBattle(state);  // the screen may sleep again
  emscripten_cancel_main_loop();
  tw_page_finished(code);
}

// ---- sleeping while nothing changes ----
// An idle screen draws nothing, but each animation frame still costs the browser its work. So
// after kQuietFramesBeforeSleep frames that changed nothing, without an SDL event, the loop stops
// asking for frames; the page wakes it on any input (web/page.js), a sound's end and the
// Japanese font's arrival wake it too, and it wakes by itself when the game needs a frame though
// nothing is pressed (secondsUntilDue): then it first runs the frames of the time it slept, so
// that the game's clocks lose nothing. Runs with a script, a frame count, a fixed frame time or
// the bot never sleep: they count frames, not time.

// Seconds until the game needs a frame without any input: the menu's demo starts once the menu
// has stood still for its idle time. -1: never.
double secondsUntilDue(engine::Engine& engine) {
  const auto* attract = engine.world().findComponent<scenes::AttractMode>();
  if (!attract) return -1;
  return std::max(0.0, static_cast<double>(scenes::kAttract.idleSeconds - attract->idleSeconds()));
}

int noteActivity(void*, SDL_Event* event) {
  if (event->type != SDL_POLLSENTINEL && current) current->activity = true;
  return 0;
}

void fallAsleep(BrowserRun& state) {
  state.asleep = true;
  state.asleepSince = SDL_GetPerformanceCounter();
  emscripten_pause_main_loop();
  tw_page_asleep(secondsUntilDue(state.run->engine()));
}

void wake(BrowserRun& state) {
  if (!state.asleep || state.finished) return;
  state.asleep = false;
  state.quietFrames = 0;
  tw_page_awake();
  emscripten_resume_main_loop();
}

bool runFrame(BrowserRun& state, std::optional<float> realSeconds);

// At the time the game named: the frames of the time slept, each at most the longest frame the
// game counts, then the loop goes on. A frame that changes the picture (the demo has begun)
// ends the catching up.
void catchUp(BrowserRun& state) {
  double slept = static_cast<double>(SDL_GetPerformanceCounter() - state.asleepSince) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
  state.asleep = false;
  tw_page_awake();
  while (slept > 0) {
    const float seconds = static_cast<float>(std::min<double>(slept, engine::GameTime::kMaxFrameSeconds));
    slept -= seconds;
    if (!runFrame(state, seconds)) return;
    if (state.run->presentation().presentedLastFrame()) break;
  }
  state.quietFrames = 0;
  emscripten_resume_main_loop();
}

// One frame of the game and what follows it on the page. False once the run has ended.
bool runFrame(BrowserRun& state, std::optional<float> realSeconds) {
  followPageSize(*state.run);
  restControllerAxes();
  const GameRun::Next next = state.run->frame(realSeconds);
  if (!state.frameDone) {
    state.frameDone = true;
    tw_page_first_frame();
  }
  sendIcon(state);
  tellBattle(state);
  if (state.storeChanged) {
    state.storeChanged = false;
    tw_page_store_changed();
  }
  if (next == GameRun::Next::Continue) {
    tw_page_frame_done(state.run->presentation().presentedLastFrame() ? 1 : 0);
    return true;
  }
  if (next == GameRun::Next::Finish) {
    const bool exitPressed = state.run->engine().quitRequested();
    const int code = state.run->finish();
    std::fflush(stdout);
    if (exitPressed) {
      // As the desktop's process ends: everything is closed, the store's last writes included,
      // which the page then copies out before it shows its ended page (in the game's language).
      const std::string language = state.run->engine().store().getString("LoadLanguage");
      state.started = false;
      state.run.reset();
      end(state, code);
      tw_page_game_ended(language.c_str());
      return false;
    }
    end(state, code);
  } else {
    end(state, 1);
  }
  return false;
}

void frame() {
  BrowserRun& state = *current;
  if (state.finished) return;
  if (!runFrame(state, std::nullopt) || !state.maySleep) return;
  const bool quiet =
      !state.activity && !state.run->presentation().presentedLastFrame() && !state.run->leaderboardBusy();
  state.activity = false;
  state.quietFrames = quiet ? state.quietFrames + 1 : 0;
  if (state.quietFrames >= kQuietFramesBeforeSleep) fallAsleep(state);
}

}  // namespace

int runGame(const Options& options) {
  // Emscripten's C library starts with a umask of 0777, which would leave the files the game
  // writes (a script's screenshots and dumps) without any permission, unreadable: 022 instead.
  ::umask(022);
  current = new BrowserRun(options);  // lives as long as the page
  current->run = std::make_unique<GameRun>(current->options);
  current->run->setScriptFilePlacement([](std::string& file) {
    return placeBrowserScriptFile(file, current->run->engine().store().file().parent_path());
  });
  if (auto exitCode = current->run->start()) {
    current->finished = true;
    tw_page_finished(*exitCode);
    return *exitCode;
  }
  current->started = true;
  if (newVersionWaiting) current->run->engine().setNewVersionReady();
  current->run->engine().store().setAfterWrite([] { current->storeChanged = true; });
  // The page holds an empty Japanese font file until a Japanese text asks for it.
  current->run->presentation().fonts().setFetchOnDemand([](const std::filesystem::path&) {
    tw_page_fetch_font();
    return true;
  });
  // Writes made while starting (first-run defaults) are copied out after the first frame.
  current->storeChanged = true;
  const Options& o = current->options;
  current->maySleep = !o.replay && !o.frames && !o.fixedDt && !o.autoplay;
  SDL_AddEventWatch(noteActivity, nullptr);
  Mix_ChannelFinished([](int) {
    if (current) wake(*current);
  });
  emscripten_set_main_loop(frame, 0, 1);  // does not return
  return 0;
}

}  // namespace app

// The page has written the Japanese font's file: texts are laid out and drawn again with it.
extern "C" EMSCRIPTEN_KEEPALIVE void tankwaves_font_arrived() {
  using namespace app;
  if (!current || !current->started) return;
  Presentation& presentation = current->run->presentation();
  presentation.fonts().faceArrived();
  if (engine::Renderer* renderer = presentation.renderer()) {
    renderer->setFonts(nullptr);  // drops the text textures drawn without the font
    renderer->setFonts(&presentation.fonts());
  }
  engine::log::info("fonts: the Japanese font has arrived");
  wake(*current);
}

// The page saw input while the loop slept (catchUp 0), or the time the loop named has come (1).
extern "C" EMSCRIPTEN_KEEPALIVE void tankwaves_wake(int catchingUp) {
  using namespace app;
  if (!current || !current->started || !current->asleep || current->finished) return;
  if (catchingUp)
    catchUp(*current);
  else
    wake(*current);
}

// Dumps of the running (or finished) game for the page: "store", "scene" or "ui". The text stays valid
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tankwaves_dump(const char* what) {
  using namespace app;
  if (!current || !current->started) return "";
  const std::string kind = what ? what : "";
  engine::Engine& engine = current->run->engine();
  if (kind == "store")
    current->dump = engine::formatStoreDump(engine.store().entries());
  else if (kind == "scene")
    current->dump = engine::formatSceneDump(engine.world());
  else if (kind == "ui")
    current->dump = engine::formatUiDump(engine.world());
  else
    current->dump.clear();
  return current->dump.c_str();
}

// The page's service worker has stored a newer build of the game, which the next start runs: the
// menu says so (engine.h, newVersionReady). News that comes before the game has started waits.
extern "C" EMSCRIPTEN_KEEPALIVE void tankwaves_new_version_ready() {
  using namespace app;
  newVersionWaiting = true;
  if (current && current->started) {
    current->run->engine().setNewVersionReady();
    wake(*current);  // the menu draws its line though nothing else changed
  }
}
