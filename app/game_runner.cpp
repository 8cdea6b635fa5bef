#include "game_runner.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/controller_vibration.h"
#include "engine/engine.h"
#include "engine/file_write.h"
#include "engine/input_script.h"
#include "engine/log.h"
#include "engine/scene_dump.h"
#include "engine/sdl_input.h"
#include "engine/store_dump.h"
#include "engine/store_folder.h"
#include "engine/ui_dump.h"
#include "presentation.h"
#include "scenes/game_assets.h"
#include "scenes/game_fonts.h"
#include "scenes/scene_registry.h"
#include "text/font_files.h"

namespace app {

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr Size kWindowSize{1280, 720};
constexpr Size kHeadlessSize{1920, 1080};

std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The script of --replay, parsed before anything starts; exits with 2 on a bad line. Only a
// regular file up to kMaxScriptBytes is read: a device or a pipe could block or never end.
std::optional<std::vector<engine::ScriptStep>> loadScript(const std::filesystem::path& file, int& exitCode) {
  constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;
  exitCode = 2;
  const std::string name = engine::excerptForMessage(file.string());
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  std::string problem;
  std::uintmax_t size = 0;
  if (ec) problem = ec.message();
  else if (!std::filesystem::is_regular_file(status)) problem = "not a regular file";
  else if (size = std::filesystem::file_size(file, ec); ec) problem = ec.message();
  else if (size > kMaxScriptBytes) problem = "larger than 64 MB";
  std::string text;
  if (problem.empty()) {
    std::ifstream in(file, std::ios::binary);
    text.resize(static_cast<std::size_t>(size) + 1);  // one byte more shows a file that grew
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || !in.is_open()) problem = "cannot read it";
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > size) problem = "it changed while it was read";
  }
  if (!problem.empty()) {
    std::cerr << "tankwaves: cannot read the input script " << name << ": " << problem << "\n";
    return std::nullopt;
  }
  auto parsed = engine::parseInputScript(text);
  if (auto* error = std::get_if<engine::ScriptError>(&parsed)) {
    std::cerr << "tankwaves: " << name << ":" << error->line << ": " << error->reason << "\n";
    return std::nullopt;
  }
  exitCode = 0;
  return std::get<std::vector<engine::ScriptStep>>(std::move(parsed));
}

// Fonts of the three families; Latin and Cyrillic texts share DejaVu Sans Bold.
void addGameFonts(Presentation& presentation) {
  scenes::GameFonts& fonts = scenes::gameFonts();
  fonts.latin = presentation.fonts().addFont(text::fontFile(text::FontFamily::Latin).string());
  fonts.cyrillic = presentation.fonts().addFont(text::fontFile(text::FontFamily::Cyrillic).string());
  fonts.japanese = presentation.fonts().addFont(text::fontFile(text::FontFamily::Japanese).string());
}

}  // namespace

int runGame(const Options& options) {
  const Uint64 started = SDL_GetPerformanceCounter();
  std::optional<std::vector<engine::ScriptStep>> script;
  if (options.replay) {
    int exitCode = 0;
    script = loadScript(*options.replay, exitCode);
    if (!script) return exitCode;
  }

  if (options.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  const Uint32 systems = options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
  if (SDL_Init(systems) != 0) {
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
  if (!options.headless) services.vibration = std::make_unique<engine::ControllerVibration>();
  services.seed = options.seed ? *options.seed : freshSeed();
  engine::Engine engine(std::move(services));
  scenes::registerScenes(engine.scenes());
  scenes::registerGameArt(engine.images());
  scenes::registerGameSounds(engine);

  Presentation presentation(engine);
  presentation.measureStartupFrom(started);
  try {
    addGameFonts(presentation);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: " << e.what() << "\n";
    return 1;
  }
  if (options.headless) {
    const Size size = options.size.value_or(kHeadlessSize);
    presentation.setHeadlessSize(size.width, size.height);
  } else {
    const Size size = options.size.value_or(kWindowSize);
    std::string error;
    if (!presentation.openWindow(size.width, size.height, error)) {
      std::cerr << "tankwaves: cannot open the game window: " << error << "\n";
      return 1;
    }
    engine.audio().openDevice();
  }

  engine::SdlInput deviceInput(engine.input());
  // The recorded script is kept in memory and written whole when the run ends.
  std::string recording;
  std::optional<engine::InputRecorder> recorder;
  if (options.record) {
    recording = "# tankwaves input, recorded with --seed " + std::to_string(engine.random().seed()) + "\n";
    recorder.emplace([&recording](const std::string& line) { recording += line + "\n"; });
    engine.input().setRecorder(&*recorder);
  }
  std::optional<engine::ScriptPlayer> player;
  if (script) {
    engine::ScriptHost host;
    host.findClickTarget = [&engine](const std::string& text, bool byName) -> std::optional<engine::Vec2> {
      auto target = byName ? engine::findControlByName(engine.world(), text)
                           : engine::findControlByCaption(engine.world(), text);
      if (!target) return std::nullopt;
      return target->centre;
    };
    host.screenshot = [&presentation](const std::string& file) {
      try {
        presentation.takeScreenshot(file);
        return true;
      } catch (const std::exception& e) {
        engine::log::error(e.what());
        return false;
      }
    };
    host.uiDump = [&engine] { return engine::formatUiDump(engine.world()); };
    player.emplace(std::move(*script), std::move(host));
  }

  engine.loadScene(options.scene);

  const float fixedDt = options.fixedDt ? *options.fixedDt : (options.headless ? kHeadlessFrameSeconds : 0.0f);
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  // A headless screenshot without a frame count or a script is of the first frame.
  std::optional<long long> frames = options.frames;
  if (!frames && options.headless && options.screenshot && !player) frames = 1;
  bool running = true;
  for (long long frame = 0; running && (!frames || frame < *frames); ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      presentation.handleEvent(event);
      if (!player) deviceInput.handle(event);  // a replay alone drives the input
    }
    if (!running) break;
    if (Window* window = presentation.window()) {
      int w = 0, h = 0;
      SDL_GetWindowSize(window->sdl(), &w, &h);
      deviceInput.setWindowSize({static_cast<float>(w), static_cast<float>(h)}, engine.screenSize());
    }
    if (player) {
      auto status = player->beforeFrame(engine);
      if (status == engine::ScriptPlayer::Status::Failed) {
        std::cerr << "tankwaves: " << engine::excerptForMessage(options.replay->string()) << ": " << player->message() << "\n";
        return 1;
      }
      if (status == engine::ScriptPlayer::Status::Finished) break;
    }

    Uint64 now = SDL_GetPerformanceCounter();
    float real = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    presentation.beginFrame();
    engine.frame(fixedDt > 0 ? fixedDt : real);
    presentation.endFrame();
    if (engine.quitRequested()) break;
  }
  engine.input().setRecorder(nullptr);
  if (options.record) {
    if (const std::string error = engine::writeWholeFile(*options.record, recording); !error.empty()) {
      std::cerr << "tankwaves: cannot write the input script: " << error << "\n";
      return 1;
    }
  }

  if (options.screenshot) {
    try {
      presentation.takeScreenshot(*options.screenshot);
    } catch (const std::exception& e) {
      std::cerr << "tankwaves: " << e.what() << "\n";
      return 1;
    }
  }

  if (options.dumpStore) std::cout << engine::formatStoreDump(engine.store().entries());
  if (options.dumpScene) std::cout << engine::formatSceneDump(engine.world());
  if (options.dumpUi) std::cout << engine::formatUiDump(engine.world());
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "tankwaves: cannot write the dump to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace app
