/*
 * Runs a countdown in unscaled time: Show() restarts it and onFrame() hides the object when it
 * runs out. The carried note is static, so it outlives the component that left it.
 */
#include "editor/ui_notice.h"

#include "engine/engine.h"
#include "engine/world/object.h"

namespace levels {

void Ui_Notice::Show(const std::string& note) {
  if (engine::UiLabel* l = label.get()) l->text = note;
  left_ = seconds;
  if (engine::Object* o = shown.get()) o->setActive(true);
}

void Ui_Notice::Carry(int scene, const std::string& note) {
  carried = note;
  carriedTo = scene;
}

void Ui_Notice::onStart() {
  // Hidden first, because Show() below may switch it on again.
  if (engine::Object* o = shown.get()) o->setActive(false);
  if (carriedTo != engine().scenes().current()) return;
  carriedTo = -1;
  Show(carried);
  carried.clear();
}

void Ui_Notice::onFrame() {
  if (left_ <= 0) return;
  left_ -= engine().time().unscaledDelta();
  if (left_ > 0) return;
  left_ = 0;
  if (engine::Object* o = shown.get()) o->setActive(false);
}

}  // namespace levels
