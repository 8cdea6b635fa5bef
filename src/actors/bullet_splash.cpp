#include "actors/bullet_splash.h"

#include "engine/engine.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace actors {

void endWithSplash(const engine::Component& bullet, const engine::TemplateRef& splash) {
  engine::Object& at = bullet.object();
  if (splash) bullet.engine().world().copy(splash, at.position(), at.angle());
  at.remove();
}

}  // namespace actors
