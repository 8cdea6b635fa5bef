/*
 * Stores named parameters and turns them into what the object's sprite shows. The setters only
 * record values; apply() hands the animator to the rule, which reads them back through the
 * getters, and passes the resulting clip and animation flag to the SpriteRenderer.
 */
#include "engine/world/animator.h"

#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"

namespace engine {

template <typename T>
void Animator::set(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
  // A linear search by name; setting a name again overwrites its entry, so names stay unique in a
  // list.
  for (auto& [key, v] : list)
    if (key == name) {
      v = value;
      return;
    }
  list.emplace_back(std::string(name), value);
}

template <typename T>
T Animator::get(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (const auto& [key, v] : list)
    if (key == name) return v;
  return T{};
}

void Animator::setBool(std::string_view name, bool value) { set(bools_, name, value); }
bool Animator::getBool(std::string_view name) const { return get(bools_, name); }
void Animator::setInteger(std::string_view name, int value) { set(integers_, name, value); }
int Animator::getInteger(std::string_view name) const { return get(integers_, name); }

void Animator::apply() {
  if (!rule_) return;
  // Components are never taken off an object, so the sprite once found stays.
  if (!sprite_) sprite_ = object().get<SpriteRenderer>();
  // Without a sprite the rule is not run, and the lookup is tried again on the next call.
  if (!sprite_) return;
  AnimatorClip choice = rule_(*this);
  if (!choice.clip.empty()) sprite_->setImage(std::string_view(choice.clip));
  // Applied even when the clip is empty, so a rule can hold or resume the current clip.
  sprite_->setAnimated(choice.animated);
}

}  // namespace engine
