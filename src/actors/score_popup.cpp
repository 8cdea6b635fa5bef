/*
 * Shows a number as a row of digit sprites that rises and fades. show() builds the digits as
 * children, so onFrame moves only the parent but must fade each digit itself.
 */
#include "actors/score_popup.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"

namespace actors {

void ScorePopup::show(int points) {
  if (points < 0) return;
  const std::string digits = std::to_string(points);
  // Half the row's width to the left: three digits at a step of 0.5 stand at -0.5, 0 and 0.5.
  const float first = -0.5f * digitStep * static_cast<float>(digits.size() - 1);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    engine::Object& digit = engine().world().create("Digit", &object());
    digit.setLocalPosition({first + digitStep * static_cast<float>(i), 0, 0});
    digit.add<engine::SpriteRenderer>(digitClip + digits[i]).order = order;
  }
}

void ScorePopup::onFrame() {
  const float dt = engine().time().delta();
  age_ += dt;
  if (age_ >= seconds) {
    object().remove();
    // Leaving here also keeps a seconds of 0 from reaching the division below.
    return;
  }
  engine::Vec3 at = object().position();
  at.y += riseSpeed * dt;
  object().setPosition(at);
  // Full strength for the first half, then fading out.
  const float left = std::clamp(2.0f * (seconds - age_) / seconds, 0.0f, 1.0f);
  // With seconds at 0.9, an age of 0.675 gives 0.5 and so an alpha of 127.
  const auto alpha = static_cast<std::uint8_t>(255.0f * left);
  for (engine::Object* digit : object().children())
    if (auto* sprite = digit->get<engine::SpriteRenderer>()) sprite->tint.a = alpha;
}

}  // namespace actors
