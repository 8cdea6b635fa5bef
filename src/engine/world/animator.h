#pragma once
// Chooses the clip of its object's SpriteRenderer from named parameters. The game sets boolean
// and integer parameters by name; a rule of the game's turns the parameters into a clip name
// and whether it animates. The rule runs before the object's first frame and every frame.
//
//   auto& animator = tank.add<Animator>([](const Animator& a) {
//     return AnimatorClip{a.getInteger("Level") >= 2 ? "tank_heavy" : "tank_light", a.getBool("Moving")};
//   });
//   animator.setBool("Moving", true);

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world/component.h"

namespace engine {

class SpriteRenderer;

/// What the rule chooses: the clip shown (empty: keep the current one) and whether it animates
/// (false holds the frame it is on).
struct AnimatorClip {
  std::string clip;
  bool animated = true;
};

class Animator : public Component {
 public:
  using Rule = std::function<AnimatorClip(const Animator&)>;

  Animator() = default;
  explicit Animator(Rule rule) : rule_(std::move(rule)) {}
  void setRule(Rule rule) { rule_ = std::move(rule); }

  /// Parameters by name; one never set reads false or 0. Booleans and integers are kept apart.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;

  /// Runs the rule and shows its choice on the object's sprite now.
  void apply();

  void onStart() override { apply(); }
  void onFrame() override { apply(); }

 private:
  template <typename T>
  static void set(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value);
  template <typename T>
  static T get(const std::vector<std::pair<std::string, T>>& list, std::string_view name);

  Rule rule_;
  std::vector<std::pair<std::string, bool>> bools_;
  std::vector<std::pair<std::string, int>> integers_;
  SpriteRenderer* sprite_ = nullptr;
};

}  // namespace engine
