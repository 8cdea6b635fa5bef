// The browser's loop: the page's animation frames call one game frame each
// (emscripten_set_main_loop), so the game never spins and an idle menu costs what it costs on
// the desktop. Around the frames it keeps the page and the game together:
//   - the store lives in the browser's storage: after a frame that wrote to it, the page copies
//     the files there (web/page.js coalesces copies that overlap and logs a failed one);
//   - the window follows the page's size, and the page's icon is the game's own;
//   - the run's end (exit code, dumps) is handed to the page; the game stays on screen;
//   - the page hears when a battle runs (it keeps the screen awake then), and tells the game when
//     a newer build is stored for the next start (the menu says so).
// The functions marked EMSCRIPTEN_KEEPALIVE are called from web/page.js and web/install.js.

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "core/scene_numbers.h"
#include "engine/log.h"
#include "engine/scripts/scene_dump.h"
#include "engine/scripts/store_dump.h"
#include "engine/scripts/ui_dump.h"
#include "engine/store/store.h"
#include "game_run.h"
#include "game_runner.h"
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
  bool battleRunning = false;  // as the page was last told
  std::string dump;            // the last dump handed to the page
};

BrowserRun* current = nullptr;
bool newVersionWaiting = false;  // the page's news, kept for a game that has not started yet

// JavaScript bodies: clang-format would break their operators apart.
// clang-format off
EM_JS(void, tw_page_first_frame, (), { if (Module.tankwavesFirstFrame) Module.tankwavesFirstFrame(); });
EM_JS(void, tw_page_store_changed, (), { if (Module.tankwavesStoreChanged) Module.tankwavesStoreChanged(); });
EM_JS(void, tw_page_finished, (int code), { if (Module.tankwavesFinished) Module.tankwavesFinished(code); });
EM_JS(void, tw_page_icon, (const unsigned char* png, int size), {
  if (Module.tankwavesIcon) Module.tankwavesIcon(HEAPU8.slice(png, png + size));
});
EM_JS(void, tw_page_fetch_font, (), { if (Module.tankwavesFetchFont) Module.tankwavesFetchFont(); });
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

void frame() {
  BrowserRun& state = *current;
  if (state.finished) return;
  followPageSize(*state.run);
  const GameRun::Next next = state.run->frame();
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
  if (next == GameRun::Next::Finish) {
    const int code = state.run->finish();
    std::fflush(stdout);
    end(state, code);
  } else if (next == GameRun::Next::Fail) {
    end(state, 1);
  }
}

}  // namespace

int runGame(const Options& options) {
  current = new BrowserRun(options);  // lives as long as the page
  current->run = std::make_unique<GameRun>(current->options);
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
  if (current && current->started) current->run->engine().setNewVersionReady();
}
