/*
 * Carries one run of the game from set-up to exit code. Set-up reads a level code and an input
 * script first, then brings up SDL, the store, the engine and the presentation, hooks up
 * recording, replay, autoplay and the leaderboard, and loads the first scene. A frame then drains
 * SDL events, lets the script and the bot act, steps the engine by one chosen time step and ends
 * the picture. The closing phase writes the requested files and dumps from state gathered during
 * the frames. Set-up must have succeeded before the other two phases, since they use the engine
 * and presentation it makes without checking.
 */
#include "game_run.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "autoplay/autoplay.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/file_write.h"
#include "engine/log.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/controller_vibration.h"
#include "engine/platform/sdl_input.h"
#include "engine/scripts/input_script.h"
#include "engine/scripts/scene_dump.h"
#include "engine/scripts/store_dump.h"
#include "engine/scripts/ui_dump.h"
#include "level_code_commands.h"
#include "levels/load_board.h"
#include "online/online_keys.h"
#include "presentation.h"
#include "scenes/attract_demo.h"
#include "scenes/game_assets.h"
#include "scenes/game_fonts.h"
#include "scenes/scene_registry.h"
#include "scenes/store_panel_scene.h"
#include "store_access.h"
#include "tankwaves_version.h"
#include "text/font_files.h"

namespace app {

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr Size kWindowSize{1280, 720};
constexpr Size kHeadlessSize{1920, 1080};

// Two draws fill the two halves of the seed. The cast comes before the shift because a draw is
// normally 32 bits wide, and shifting such a value by 32 is undefined.
std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The script of --replay, parsed before anything starts; exits with 2 on a bad line. Only a
// regular file up to kMaxScriptBytes is read: a device or a pipe could block or never end.
std::optional<std::vector<engine::ScriptStep>> loadScript(const std::filesystem::path& file, int& exitCode) {
  constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;
  // Set to failure up front so that both early returns below report 2; it becomes 0 once the
  // script has parsed.
  exitCode = 2;
  const std::string name = engine::excerptForMessage(file.string());
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  std::string problem;
  std::uintmax_t size = 0;
  // NOLINTBEGIN(bugprone-branch-clone): both failures of the file system read as their message
  if (ec)
    problem = ec.message();
  else if (!std::filesystem::is_regular_file(status))
    problem = "not a regular file";
  else if (size = std::filesystem::file_size(file, ec); ec)
    problem = ec.message();
  else if (size > kMaxScriptBytes)
    problem = "larger than 64 MB";
  // NOLINTEND(bugprone-branch-clone)
  std::string text;
  if (problem.empty()) {
    std::ifstream in(file, std::ios::binary);
    text.resize(static_cast<std::size_t>(size) + 1);  // one byte more shows a file that grew
    // The read asks for one byte more than the file size. For a file of 100 bytes it asks for 101:
    // getting 100 is the normal case, getting 101 means the file grew after it was measured.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A read that stops at the end of the file sets the eof and fail bits, which is expected here,
    // so the test is for bad() and an unopened file, not for fail().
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

// The answer every advertisement gets under --ads.
engine::Advertisements::Result adResult(const std::string& name) {
  if (name == "finished") return engine::Advertisements::Result::Finished;
  if (name == "skipped") return engine::Advertisements::Result::Skipped;
  // Any name other than the two above counts as failed; startLeaderboard() maps the same names the
  // same way, so the two must change together.
  return engine::Advertisements::Result::Failed;
}

// Fonts of the three families; Latin and Cyrillic texts share DejaVu Sans Bold.
void addGameFonts(Presentation& presentation) {
  // Held by reference, so the ids land in the shared object the scenes read. An exception on the
  // way is caught in start(), which ends with exit code 1.
  scenes::GameFonts& fonts = scenes::gameFonts();
  fonts.latin = presentation.fonts().addFont(text::fontFile(text::FontFamily::Latin).string());
  fonts.cyrillic = presentation.fonts().addFont(text::fontFile(text::FontFamily::Cyrillic).string());
  fonts.japanese = presentation.fonts().addFont(text::fontFile(text::FontFamily::Japanese).string());
}

}  // namespace

std::optional<int> GameRun::start() {
  // Taken before anything else, so the start-up time measured from it includes reading the level
  // code and the script.
  const Uint64 started = SDL_GetPerformanceCounter();
  if (options_.playLevel) {
    // Refused before anything opens; taken, it is the level the custom battle builds.
    std::optional<levels::LevelGrid> level = levelToPlay(options_);
    if (!level) return 1;
    levels::LoadBoard::LevelFromCode = *level;
  }
  std::optional<std::vector<engine::ScriptStep>> script;
  if (options_.replay) {
    int exitCode = 0;
    script = loadScript(*options_.replay, exitCode);
    if (!script) return exitCode;
  }

  if (options_.headless) {
    // SDL looks at these variables while it initialises, so they are set before SDL_Init. The last
    // argument, 1, replaces values already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  const Uint32 systems =
      options_.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
  if (SDL_Init(systems) != 0) {
    std::cerr << "tankwaves: no display available (" << SDL_GetError() << "); use --headless to run without a window\n";
    return 1;
  }
  // From here each early return shuts SDL down through the destructor of sdl_; before a successful
  // SDL_Init there is nothing to quit.
  sdl_.started = true;
  if (!options_.headless) {
    // SDL falls back to its offscreen or dummy driver when there is no display at all.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
      std::cerr << "tankwaves: no display available; use --headless to run without a window\n";
      return 1;
    }
  }

  auto opened = openStoreToWrite(options_, !options_.headless);
  if (!opened) return 1;
  folderLock_ = std::move(opened->lock);

  engine::Engine::Services services;
  services.store = std::move(opened->store);
  services.language = std::make_unique<engine::SdlSystemLanguage>();
  if (!options_.headless) services.vibration = std::make_unique<engine::ControllerVibration>();
  if (!options_.headless) services.clipboard = engine::makeSystemClipboard();  // SDL's needs video
  // Tests whether a seed was given, not its value, so a seed of 0 is used as it stands.
  services.seed = options_.seed ? *options_.seed : freshSeed();
  // Keeps a plain pointer to the overlay, because the engine takes ownership of it before its look
  // can be set. It stays null under --ads, where setLook is skipped.
  engine::OverlayAdvertisements* overlay = nullptr;
  if (options_.ads) {
    services.ads = std::make_unique<engine::AnsweringAdvertisements>(adResult(*options_.ads));
  } else {
    auto ads = std::make_unique<engine::OverlayAdvertisements>();
    overlay = ads.get();
    services.ads = std::move(ads);
  }
  engine_ = std::make_unique<engine::Engine>(std::move(services));
  if (options_.offline) {
    core::PrefsCheck::Noconnection = true;
    engine().ads().setOnline(false);
  }
  scenes::registerScenes(engine().scenes());
  if (options_.storePanel) scenes::registerStorePanelScene(engine().scenes());
  scenes::registerGameArt(engine().images());
  scenes::registerGameSounds(engine());

  presentation_ = std::make_unique<Presentation>(engine());
  Presentation& presentation = *presentation_;
  presentation.measureStartupFrom(started);
  try {
    addGameFonts(presentation);
    if (overlay) overlay->setLook(scenes::advertisementLook());
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: " << e.what() << "\n";
    return 1;
  }
  if (options_.headless) {
    const Size size = options_.size.value_or(kHeadlessSize);
    presentation.setHeadlessSize(size.width, size.height);
  } else {
    const Size size = options_.size.value_or(kWindowSize);
    std::string error;
    if (!presentation.openWindow(size.width, size.height, error)) {
      std::cerr << "tankwaves: cannot open the game window: " << error << "\n";
      return 1;
    }
    engine().audio().openDevice();
  }

  deviceInput_.emplace(engine().input());
  if (options_.record) {
    // The engine's own seed is written, so a run that drew a fresh seed can be repeated too. With
    // seed 42 the script opens with "# tankwaves input, recorded with --seed 42".
    recording_ = "# tankwaves input, recorded with --seed " + std::to_string(engine().random().seed()) + "\n";
    recorder_.emplace([this](const std::string& line) { recording_ += line + "\n"; });
    // The engine's input gets a plain pointer to a member of this object; finish() takes it back.
    engine().input().setRecorder(&*recorder_);
  }
  if (script) {
    engine::ScriptHost host;
    // These callbacks hold this object or its presentation, so the run must stay in place for as
    // long as the player exists.
    host.findClickTarget = [this](const std::string& text, bool byName) -> std::optional<engine::Vec2> {
      auto target = byName ? engine::findControlByName(engine().world(), text)
                           : engine::findControlByCaption(engine().world(), text);
      if (!target) return std::nullopt;
      return target->centre;
    };
    // An exception is turned into a log line and false, so a failed screenshot reaches the player
    // as a result instead of unwinding through the frame.
    host.screenshot = [&presentation](const std::string& file) {
      try {
        presentation.takeScreenshot(file);
        return true;
      } catch (const std::exception& e) {
        engine::log::error(e.what());
        return false;
      }
    };
    host.uiDump = [this] { return engine::formatUiDump(engine().world()); };
    host.beforeStoreStep = [this] { scenes::endAttractDemo(engine()); };
    // Copied at this point: a placement set after start() has no effect on the player.
    host.placeFile = placeScriptFile_;
    player_.emplace(std::move(*script), std::move(host));
  }

  // Made before startLeaderboard(), which hooks the bot's clicks to the run recorder if the bot
  // already exists.
  if (options_.autoplay) autoplay_.emplace();
  startLeaderboard();
  // A level code wins over the store panel, and the store panel wins over the scene number.
  int firstScene = options_.storePanel ? scenes::kStorePanelScene : options_.scene;
  if (options_.playLevel) firstScene = core::CustomBattle;
  engine().loadScene(firstScene);

  // A given frame time comes first, then 1/60 of a second when headless. The 0 left for a window
  // makes frame() use measured time.
  fixedDt_ = options_.fixedDt ? *options_.fixedDt : (options_.headless ? kHeadlessFrameSeconds : 0.0f);
  // A headless screenshot without a frame count or a script is of the first frame.
  frames_ = options_.frames;
  if (!frames_ && options_.headless && options_.screenshot && !player_) frames_ = 1;
  // Read after the first scene has loaded, so the first frame's measured time does not include the
  // loading.
  lastCounter_ = SDL_GetPerformanceCounter();
  ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
  return std::nullopt;
}

void GameRun::startLeaderboard() {
  engine::Store& store = engine().store();
  const std::string key(online::kServerKey);
  if (options_.server && *options_.server == "none") store.deleteKey(key);
  if (options_.server && *options_.server != "none") store.setString(key, *options_.server);
  // Read back after the option has been applied, so a run without --server uses the address an
  // earlier run stored, and "none" removes it for later runs as well.
  const std::string server = store.getString(key);
  if (!server.empty() && !options_.offline) {
    leaderboard_ = std::make_unique<online::LeaderboardSession>(engine(), server, TANKWAVES_VERSION,
                                                                engine::makeSystemHttpClient());
    leaderboard_->start();
  }
  if (!leaderboard_ && !options_.recordRun) return;
  const auto ads = !options_.ads                 ? online::RunAds::Overlay
                   : *options_.ads == "finished" ? online::RunAds::Finished
                   : *options_.ads == "skipped"  ? online::RunAds::Skipped
                                                 : online::RunAds::Failed;
  // Stays empty without a leaderboard; with one, the recorder asks the session for battle seeds.
  online::RunRecorder::SeedSource seed;
  if (leaderboard_) seed = [this] { return leaderboard_->seedForBattle(); };
  runRecorder_ = std::make_unique<online::RunRecorder>(
      engine(), ads, seed, [this](const online::RunLog& log, const online::RunResult& result) {
        // Each battle that ends replaces the log before it, so the file written by finish() holds
        // one battle.
        if (options_.recordRun) lastRunLog_ = online::encodeRunLog(log);
        if (leaderboard_) leaderboard_->runEnded(log, result);
      });
  // The hook uses runRecorder_ without a check, so it is set after the recorder has been made.
  if (autoplay_) autoplay_->onClick = [this](const std::string& name) { runRecorder_->clicked(name); };
}

double GameRun::measureRealSeconds() {
  const Uint64 now = SDL_GetPerformanceCounter();
  // Counter ticks become seconds: 200000 ticks at 10000000 per second are 0.02 s. Moving
  // lastCounter_ on afterwards makes consecutive calls cover the time without gap or overlap.
  const double real = static_cast<double>(now - lastCounter_) / ticksPerSecond_;
  lastCounter_ = now;
  return real;
}

GameRun::Next GameRun::frame(std::optional<float> realSeconds) {
  // Checked before any work: with a count of 1 the first call runs a frame and the second returns
  // Finish, and a count of 0 runs none.
  if (frames_ && frame_ >= *frames_) return Next::Finish;
  bool closed = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed = true;
    // The presentation gets events during a replay too; it is the device input that a script shuts
    // out.
    presentation_->handleEvent(event);
    if (!player_) deviceInput_->handle(event);  // a replay alone drives the input
  }
  if (closed) return Next::Finish;
  if (Window* window = presentation_->window()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->sdl(), &w, &h);
    // Passed again each frame, since the window's size or the engine's screen size may have
    // changed.
    deviceInput_->setWindowSize({static_cast<float>(w), static_cast<float>(h)}, engine().screenSize());
  }
  if (player_) {
    auto status = player_->beforeFrame(engine());
    if (status == engine::ScriptPlayer::Status::Failed) {
      std::cerr << "tankwaves: " << engine::excerptForMessage(options_.replay->string()) << ": " << player_->message()
                << "\n";
      return Next::Fail;
    }
    if (status == engine::ScriptPlayer::Status::Finished) return Next::Finish;
  }
  if (leaderboard_) leaderboard_->beforeFrame();
  if (autoplay_) {
    autoplay_->beforeFrame(engine());
    // With a frame count the run goes on after the bot's battle, until the count is reached.
    if (!frames_ && autoplay_->battleOver()) return Next::Finish;  // the bot's battle has ended
  }

  saveNotice_.update(engine());

  // The engine's time clamps, scales and steps; a fixed frame time replaces the clock, and a
  // window's measured times are snapped to the display's period. A real time given for the
  // frame (the browser's loop catching up) is taken as it is.
  const double real = measureRealSeconds();
  presentation_->beginFrame();
  // The first that applies wins: the fixed time, the time given by the caller, the snapped clock.
  // The clock was read above in any case, so a later measured frame does not also count the time
  // of this one.
  const float step = fixedDt_ > 0 ? fixedDt_ : realSeconds ? *realSeconds : snapper_.step(real);
  // The recorder's two calls enclose the engine's frame and get the very step the engine runs
  // with, so they must stay around it.
  if (runRecorder_) runRecorder_->beforeFrame(step);
  engine().frame(step);
  if (runRecorder_) runRecorder_->afterFrame();
  presentation_->endFrame();
  if (presentation_->window()) deviceInput_->syncTextInput();
  ++frame_;
  // A quit asked for during the frame takes effect after the frame has been completed and counted.
  return engine().quitRequested() ? Next::Finish : Next::Continue;
}

int GameRun::finish() {
  // The recorder is destroyed before the engine, so the engine's pointer to it is cleared first.
  engine().input().setRecorder(nullptr);
  if (leaderboard_) leaderboard_->finish(std::chrono::seconds(5));  // the run under way reaches the server
  if (options_.record) {
    if (const std::string error = engine::writeWholeFile(*options_.record, recording_); !error.empty()) {
      std::cerr << "tankwaves: cannot write the input script: " << error << "\n";
      return 1;
    }
  }

  // A battle still running when the run ends leaves its log as far as it got.
  if (options_.recordRun && runRecorder_ && runRecorder_->current())
    lastRunLog_ = online::encodeRunLog(*runRecorder_->current());
  // With no battle ended or running there is no log, and no file is written.
  if (options_.recordRun && !lastRunLog_.empty()) {
    if (const std::string error = engine::writeWholeFile(*options_.recordRun, lastRunLog_); !error.empty()) {
      std::cerr << "tankwaves: cannot write the run log: " << error << "\n";
      return 1;
    }
  }

  // Comes before the report is read below, so that the bot has closed its account first.
  if (autoplay_) autoplay_->finish();
  if (options_.autoplayReport) {
    if (const std::string error = engine::writeWholeFile(*options_.autoplayReport, autoplay_->report());
        !error.empty()) {
      std::cerr << "tankwaves: cannot write the autoplay report: " << error << "\n";
      return 1;
    }
  }

  if (options_.screenshot) {
    try {
      presentation_->takeScreenshot(*options_.screenshot);
    } catch (const std::exception& e) {
      std::cerr << "tankwaves: " << e.what() << "\n";
      return 1;
    }
  }

  if (options_.dumpStore) std::cout << engine::formatStoreDump(engine().store().entries());
  if (options_.dumpScene) std::cout << engine::formatSceneDump(engine().world());
  if (options_.dumpUi) std::cout << engine::formatUiDump(engine().world());
  // Output is buffered, so a failed write, as on a full disk, may not show until the flush; the
  // stream is tested after it.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "tankwaves: cannot write the dump to standard output\n";
    return 1;
  }
  return reportWhatWasLost();
}

int GameRun::reportWhatWasLost() {
  int exitCode = 0;
  if (player_ && player_->stepsLeft() > 0) {
    const std::size_t steps = player_->stepsLeft();
    const std::size_t checks = player_->checksLeft();
    std::cerr << "tankwaves: " << engine::excerptForMessage(options_.replay->string()) << ": the run ended with "
              << steps << (steps == 1 ? " script step" : " script steps") << " left";
    // Steps left over change the exit code if a check or a file is among them: three left with one
    // check give 1, three left with none give the message and 0.
    if (checks > 0) {
      std::cerr << ", " << checks << (checks == 1 ? " of them a check or a file" : " of them checks or files")
                << " (expect-store, screenshot, dump-*) that never ran";
      exitCode = 1;
    }
    std::cerr << "\n";
  }
  // Reported apart from the script, so one run can print both lines; either cause is enough for
  // exit code 1.
  if (const long long lost = engine().store().failedWrites(); lost > 0) {
    std::cerr << "tankwaves: " << lost << " writes to the save store failed; what they changed was not saved\n";
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace app
