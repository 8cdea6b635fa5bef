#pragma once
// The language panel of the options screen: when the text library's `option` flag is raised, the
// options screen opens on the language panel instead of its main page, and the panel's button
// leads back to the menu. The game keeps the flag down: the first language comes from the
// device.

#include "engine/world/component.h"
#include "engine/world/world.h"

namespace text {

class UI_ActivLanguage : public engine::Component {
 public:
  UI_ActivLanguage(engine::Object* activLang, engine::Object* menu) : ActivLang(activLang), Menu(menu) {}

  engine::ObjectRef ActivLang;
  engine::ObjectRef Menu;

  void onStart() override;
  void FirstLoadButton();
};

}  // namespace text
