/*
 * Counts scaled time down each frame and removes the object at zero.
 */
#include "battle/destroy_object_over_time.h"

#include "engine/engine.h"
#include "engine/world/object.h"

namespace battle {

void DestroyObjectOverTime::onFrame() {
  counter -= engine().time().delta();
  if (counter <= 0) object().remove();
}

}  // namespace battle
