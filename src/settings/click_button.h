#pragma once
// Makes the click of a pressed control: copies a one-shot sound object into the scene, which
// plays the click even when the same press changes the screen.

#include "engine/world/component.h"
#include "engine/world/object_template.h"

namespace settings {

class ClickButton : public engine::Component {
 public:
  explicit ClickButton(engine::TemplateRef click) : Click(std::move(click)) {}

  engine::TemplateRef Click;

  void PlaySound();
};

}  // namespace settings
