#pragma once
// The end of a bullet, shared by the player's and the enemies' bullets: the small explosion it
// leaves where it ends, and its removal.

#include "engine/world/object_template.h"

namespace engine {
class Component;
}

namespace actors {

/// The bullet ends: `splash` (when set) is copied at the position and rotation of the bullet's
/// object, and the object goes at the end of the frame.
void endWithSplash(const engine::Component& bullet, const engine::TemplateRef& splash);

}  // namespace actors
