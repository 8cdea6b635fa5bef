#pragma once
// Rewarded video advertisements: the platform service the game asks to show a placement and
// that answers once with what the player did.
//
//   show("skippableAds", handler);   // a named placement
//   show("", handler);               // the service's default placement
//
// Rules every form keeps:
//   - the handler runs exactly once, with Finished (watched to the end), Skipped or Failed;
//   - it runs on the main thread between frames (at the start of the next frame, before input),
//     never inside show(), so the caller's frame goes on unchanged;
//   - while the game counts as offline every request fails;
//   - a request while another placement is on screen fails at once: one advertisement at a time;
//   - a request for a placement the form holds back for now (a frequency cap, see
//     secondsUntilAvailable) fails at once.
// While a placement is on screen the service owns the keyboard: the engine hides keys and the
// axes from the game (see Input::setBlocked), and pointers land on the service's own layer.
//
// The forms: the built-in overlay (ad_overlay.h), an answering form for tests and players who
// want none (--ads), and whatever a real network's SDK would be, behind the same interface.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class Advertisements {
 public:
  enum class Result { Finished, Skipped, Failed };
  using Handler = std::function<void(Result)>;

  virtual ~Advertisements() = default;

  void show(const std::string& placement, Handler handler);
  /// A placement is on screen (its result not yet reported).
  bool showing() const { return showing_; }
  /// Offline, every request fails at once. Online at start.
  void setOnline(bool online) { online_ = online; }
  bool online() const { return online_; }
  /// Seconds until `placement` may be shown again; 0 when it may be now. A form without caps (the
  /// answering one) always says 0.
  virtual float secondsUntilAvailable(const std::string& placement) const {
    (void)placement;
    return 0;
  }
  /// How many requests were made, and the placement of the last one (diagnostics, tests).
  int requestCount() const { return requests_; }
  const std::string& lastPlacement() const { return lastPlacement_; }

  // --- called by the engine ---
  void bind(Engine& engine) { engine_ = &engine; }
  /// Runs the handlers of the results reported since the last call.
  void deliverResults();
  /// The form's own work in a frame (after input, before the game's callbacks).
  virtual void frame() {}

 protected:
  /// Puts `placement` on screen; report the outcome with finish(), now or in a later frame.
  virtual void begin(const std::string& placement) = 0;
  /// Reports the outcome of the placement on screen.
  void finish(Result result);
  Engine* engine_ = nullptr;

 private:
  struct Due {
    Handler handler;
    Result result;
  };
  Handler current_;
  std::vector<Due> due_;
  bool showing_ = false;
  bool online_ = true;
  int requests_ = 0;
  std::string lastPlacement_;
};

/// The name of a result as the command line spells it: "finished", "skipped", "failed".
const char* resultName(Advertisements::Result result);

/// Answers every request at once with one result and shows nothing.
class AnsweringAdvertisements : public Advertisements {
 public:
  explicit AnsweringAdvertisements(Result result) : result_(result) {}

 protected:
  void begin(const std::string&) override { finish(result_); }

 private:
  Result result_;
};

}  // namespace engine
