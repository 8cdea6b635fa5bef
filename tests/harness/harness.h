#pragma once
// Drives the real engine headless, frame by frame: a temporary store, the game's scenes, a
// fixed frame time, and ways to find objects and read the store. Every start (the constructor,
// restart()) is a fresh process: the game's class-wide fields are back at their start values.
//
//   Harness h;                 // empty store, nothing loaded
//   h.load(core::Menu);        // scene 0 at once
//   h.step(10);                // ten frames of 1/60 s
//   h.store().getInt("Coins");

#include <memory>
#include <string>

#include "engine/engine.h"
#include "harness/temp_folder.h"

namespace testing_support {

class Harness {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  /// `registerGameScenes` false gives a bare engine for engine tests.
  explicit Harness(bool registerGameScenes = true, std::uint64_t seed = 1);
  ~Harness();

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  engine::Store& store() { return engine_->store(); }
  const std::filesystem::path& dataDir() const { return folder_.path(); }

  void load(int scene) { engine_->loadScene(scene); }
  /// Runs `frames` frames of `seconds` each.
  void step(int frames = 1, float seconds = kFrameSeconds);
  /// Ends this engine and starts a new one on the same store file (a restart of the game, so the
  /// class-wide fields start over too).
  void restart();
  /// Ends the engine and closes the store, keeping its file; restart() starts again on it. A test
  /// stops the game before it forks a process that opens the store on its own.
  void stop() { engine_.reset(); }
  /// The same, on a device whose system language is `name` ("Polish", "French" …).
  void restartWithLanguage(std::string name);

  engine::Object* object(const std::string& name) { return world().find(name); }

  /// Clicks, with the mouse, the first active, usable button or toggle whose caption shows
  /// `text` (or, with `#` in front, whose object has that name) and runs the two frames of the
  /// click. False when there is none.
  bool click(const std::string& text);
  template <typename T>
  T* find() {
    return world().findComponent<T>();
  }

 private:
  void start();
  TempFolder folder_;
  bool registerGameScenes_;
  std::uint64_t seed_;
  std::string systemLanguage_ = "English";
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
