#pragma once
// The engine: owns the world of objects, physics, time, scenes, the store and the platform
// services, and runs one frame at a time in a fixed order:
//
//   the frame step source, when one is set (a side world playing recorded frames back)
//   advertisement results that came in since the last frame (their handlers run here)
//   input events (fed by the platform layer before frame(), applied at its start); the
//     advertisement on screen, if any, takes the keyboard
//   physics steps, each: every component's onPhysicsStep, one Box2D step, the trigger contacts
//   pointer dispatch to interface controls: the scene's PointerEventSystem, then the hook
//   onStart of components that have not started
//   onFrame of every component
//   removals
//   the side world asked for, or its end (requestSideWorld)
//   the pending scene load
//   drawing (hook)
//   a recording of the sound without a device: the mix up to this frame's end (Audio)
//
// One engine runs per process in the game; tests make one per test.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/platform/advertisements.h"
#include "engine/platform/audio.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/draw_list.h"
#include "engine/platform/http_client.h"
#include "engine/platform/image_library.h"
#include "engine/platform/input.h"
#include "engine/platform/platform_services.h"
#include "engine/store/store.h"
#include "engine/world/game_time.h"
#include "engine/world/physics_world.h"
#include "engine/world/random.h"
#include "engine/world/scenes.h"
#include "engine/world/world.h"

namespace engine {

class Engine {
 public:
  struct Services {
    std::unique_ptr<Store> store;
    std::unique_ptr<Vibration> vibration;      // HeadlessVibration if null
    std::unique_ptr<SystemLanguage> language;  // FixedSystemLanguage("English") if null
    std::unique_ptr<HttpClient> http;          // makeSystemHttpClient() if null
    std::unique_ptr<Advertisements> ads;       // OverlayAdvertisements if null
    std::unique_ptr<Clipboard> clipboard;      // MemoryClipboard if null
    std::uint64_t seed = 0;
  };
  explicit Engine(Services services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The world that frames run and draw: the side world while one runs.
  World& world() { return *world_; }
  PhysicsWorld& physics() { return *physics_; }
  GameTime& time() { return time_; }
  Scenes& scenes() { return scenes_; }
  Store& store() { return *store_; }
  Random& random() { return random_; }
  Vibration& vibration() { return *vibration_; }
  SystemLanguage& systemLanguage() { return *language_; }
  HttpClient& http() { return *http_; }
  Advertisements& ads() { return *ads_; }
  Clipboard& clipboard() { return *clipboard_; }
  Input& input() { return input_; }
  ImageLibrary& images() { return images_; }
  /// The frame's drawing, filled in the draw phase and executed by the renderer.
  DrawList& drawList() { return drawList_; }

  /// The size of the screen (window or screenshot) in pixels.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  /// The edges of the screen that the interface keeps clear (a phone's notch, rounded corners,
  /// system bars), window pixels; none by default. For a platform whose window covers them; the
  /// browser's page stands the canvas inside them instead and sets none.
  Insets safeArea() const { return safeArea_; }
  void setSafeArea(Insets insets) { safeArea_ = insets; }
  /// The screen less the safe-area insets, window pixels (empty if the insets leave nothing).
  RectF safeRect() const;
  /// Window pixels per logical pixel (a browser's device pixel ratio, a high-DPI desktop's
  /// scale); 1 by default. Sizes meant for a finger are measured in logical pixels.
  float pixelDensity() const { return pixelDensity_; }
  void setPixelDensity(float density) { pixelDensity_ = density > 0 ? density : 1; }
  /// Text measuring for layouts; null until the font system is up (headless tests may leave it).
  const TextMeasure* textMeasure() const { return textMeasure_; }
  void setTextMeasure(const TextMeasure* measure) { textMeasure_ = measure; }

  /// The listener volume multiplies every sound; process-wide, 1 at start.
  float listenerVolume() const { return audio_.listenerVolume(); }
  void setListenerVolume(float v);
  /// Sound clips, the device and its channels.
  Audio& audio() { return audio_; }

  /// Asks the application to end after the current frame (the menu's exit button on desktop).
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// The host holds a newer build of the game, which runs from the next start on (in the browser:
  /// the page's service worker has stored it). The application says so; the game tells the
  /// player. False at start; once said it stays true for the process.
  void setNewVersionReady() { newVersionReady_ = true; }
  bool newVersionReady() const { return newVersionReady_; }

  /// Loads a scene at once (start-up, tests). During a frame use scenes().requestLoad().
  void loadScene(int number);

  // --- a side world: something shown for a while in place of the world in play (a demo) ---
  /// After this frame's removals (before a pending scene load) the world in play is set aside as
  /// it is, with its physics world, its scene number, the time scale and the listener volume: none
  /// of its callbacks run and nothing of it is drawn. A fresh, empty world and physics world take
  /// its place, with no scene loaded, and `ready` runs (it may load scenes into the new world at
  /// once). A scene load the set-aside world asked for in this frame is dropped. Asking while a
  /// side world runs or is already asked for does nothing. An advertisement's overlay lives in
  /// the world in play: ask only while none shows.
  void requestSideWorld(std::function<void()> ready);
  /// After this frame's removals the side world and its physics world are destroyed (their
  /// components' destructors run, with the engine still whole), and the world set aside comes back
  /// exactly as it was, with its scene number, time scale and listener volume; then `done` runs.
  /// A scene load the side world asked for is dropped. Without a side world it does nothing.
  void requestSideWorldEnd(std::function<void()> done);
  /// Between frames only: ends the side world at once, as requestSideWorldEnd does after a frame
  /// (an input script's step that must reach the world in play). Without one it does nothing.
  void endSideWorldNow(std::function<void()> done);
  /// True while a side world stands in for the world in play.
  bool inSideWorld() const { return aside_ != nullptr; }
  /// Runs one frame of `realSeconds` (clamped, then scaled by the time scale).
  void frame(float realSeconds);

  /// Hooks for the presentation layer, at their places in a frame: pointer dispatch (after the
  /// scene's PointerEventSystem has run), and the execution of the frame's draw list (which the
  /// engine has just filled from the world).
  std::function<void()> onPointerDispatch;
  std::function<void(const DrawList&)> onDraw;
  /// While set, frame() first asks it for the seconds to run in place of `realSeconds`: a side
  /// world that plays recorded frames back gives each frame its recorded step, and may set the
  /// input there (nothing of the frame has run yet). Whoever sets it clears it.
  std::function<float(float realSeconds)> frameStepSource;

 private:
  void runPhysicsStep();
  void dispatchContacts();
  void swapSideWorld();

  struct Aside {  // the world in play while a side world runs
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<World> world;
    int scene = -1;
    float timeScale = 1;
    float listenerVolume = 1;
  };

  GameTime time_;
  Scenes scenes_;
  Random random_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Vibration> vibration_;
  std::unique_ptr<SystemLanguage> language_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<Clipboard> clipboard_;
  Audio audio_;                            // outlives the world: players free channels in it
  std::unique_ptr<PhysicsWorld> physics_;  // outlives the world: components free bodies in it
  std::unique_ptr<World> world_;
  std::unique_ptr<Advertisements> ads_;  // after the world: its overlay lives in the world
  Input input_;
  ImageLibrary images_;
  DrawList drawList_;
  Vec2 screenSize_{1920, 1080};
  Insets safeArea_{};
  float pixelDensity_ = 1;
  const TextMeasure* textMeasure_ = nullptr;
  bool quitRequested_ = false;
  bool newVersionReady_ = false;
  std::unique_ptr<Aside> aside_;
  std::function<void()> sideWorldReady_, sideWorldDone_;  // the swap asked for in this frame
};

}  // namespace engine
