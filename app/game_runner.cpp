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
#include "presentation.h"
#include "scenes/scene_registry.h"

namespace app {

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr Size kWindowSize{1280, 720};
constexpr Size kHeadlessSize{1920, 1080};

std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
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

  engine::Engine::Services services;
  services.store = std::move(store);
  services.language = std::make_unique<engine::SdlSystemLanguage>();
  services.seed = options.seed ? *options.seed : freshSeed();
  engine::Engine engine(std::move(services));
  scenes::registerScenes(engine.scenes());

  std::unique_ptr<Presentation> presentation;
  try {
    presentation = std::make_unique<Presentation>(engine);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: " << e.what() << "\n";
    return 1;
  }
  if (options.headless) {
    const Size size = options.size.value_or(kHeadlessSize);
    presentation->setHeadlessSize(size.width, size.height);
  } else {
    const Size size = options.size.value_or(kWindowSize);
    std::string error;
    if (!presentation->openWindow(size.width, size.height, error)) {
      std::cerr << "tankwaves: cannot open the game window: " << error << "\n";
      return 1;
    }
  }

  engine.loadScene(options.scene);

  const float fixedDt = options.fixedDt ? *options.fixedDt : (options.headless ? kHeadlessFrameSeconds : 0.0f);
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  // A headless screenshot without a frame count is of the first frame.
  std::optional<long long> frames = options.frames;
  if (!frames && options.headless && options.screenshot) frames = 1;
  for (long long frame = 0; running && (!frames || frame < *frames); ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      presentation->handleEvent(event);
    }
    if (!running) break;

    Uint64 now = SDL_GetPerformanceCounter();
    float real = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    presentation->beginFrame();
    engine.frame(fixedDt > 0 ? fixedDt : real);
    presentation->endFrame();
  }

  if (options.screenshot) {
    try {
      presentation->takeScreenshot(*options.screenshot);
    } catch (const std::exception& e) {
      std::cerr << "tankwaves: " << e.what() << "\n";
      return 1;
    }
  }

  if (options.dumpStore) std::cout << engine::formatStoreDump(engine.store().entries());
  if (options.dumpScene) std::cout << engine::formatSceneDump(engine.world());
  std::cout.flush();
  return 0;
}

}  // namespace app
