#pragma once
// Numbered scenes built from scene data. A load asked for during a frame takes effect after
// that frame's callbacks and removals.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class World;

class Scenes {
 public:
  /// Builds a scene's objects into the world (inside a build, so their components run only once
  /// the whole scene exists).
  using Builder = std::function<void(World&)>;

  /// Registers scene `number` under `name`; replaces an earlier registration of the number.
  void add(int number, std::string name, Builder builder);
  bool has(int number) const { return scenes_.count(number) != 0; }
  const std::string& name(int number) const;

  /// The scene loaded now, or -1 before the first load.
  int current() const { return current_; }
  /// Asks for a load after the current frame. A later request in the same frame wins.
  void requestLoad(int number) { pending_ = number; }
  std::optional<int> pending() const { return pending_; }

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::map<int, Entry> scenes_;
  int current_ = -1;
  std::optional<int> pending_;
};

}  // namespace engine
