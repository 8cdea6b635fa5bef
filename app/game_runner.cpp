#include "game_runner.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_dump.h"
#include "engine/store_dump.h"
#include "engine/store_folder.h"
#include "scenes/scene_registry.h"

namespace app {

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The window and its renderer; drawing of the scene hangs off the engine's draw hook.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

bool openWindow(Window& w) {
  w.window = SDL_CreateWindow("Tank Waves", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                              kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) return false;
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  return w.renderer != nullptr;
}

}  // namespace

int runGame(const Options& options) {
  if (options.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "tankwaves: no display available (" << SDL_GetError() << "); use --headless to run without a window\n";
    return 1;
  }
  struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
  } sdlQuit;
  if (!options.headless) {
    // SDL falls back to its offscreen or dummy driver when there is no display at all.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
      std::cerr << "tankwaves: no display available; use --headless to run without a window\n";
      return 1;
    }
  }

  std::unique_ptr<engine::Store> store;
  try {
    store = engine::Store::open(engine::storeFolder(options.dataDir) / engine::kStoreFileName);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: cannot open the save store: " << e.what() << "\n";
    return 1;
  }

  Window window;
  if (!options.headless && !openWindow(window)) {
    std::cerr << "tankwaves: cannot open the game window: " << SDL_GetError() << "\n";
    return 1;
  }

  engine::Engine::Services services;
  services.store = std::move(store);
  services.language = std::make_unique<engine::SdlSystemLanguage>();
  services.seed = options.seed ? *options.seed : freshSeed();
  engine::Engine engine(std::move(services));
  scenes::registerScenes(engine.scenes());

  if (window.renderer) {
    engine.onDraw = [&](const engine::DrawList&) {
      SDL_SetRenderDrawColor(window.renderer, 12, 12, 16, 255);
      SDL_RenderClear(window.renderer);
      SDL_RenderPresent(window.renderer);
    };
  }

  engine.loadScene(options.scene);

  const float fixedDt = options.fixedDt ? *options.fixedDt : (options.headless ? kHeadlessFrameSeconds : 0.0f);
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  for (long long frame = 0; running && (!options.frames || frame < *options.frames); ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    if (!running) break;

    Uint64 now = SDL_GetPerformanceCounter();
    float real = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    engine.frame(fixedDt > 0 ? fixedDt : real);
  }

  if (options.dumpStore) std::cout << engine::formatStoreDump(engine.store().entries());
  if (options.dumpScene) std::cout << engine::formatSceneDump(engine.world());
  std::cout.flush();
  return 0;
}

}  // namespace app
