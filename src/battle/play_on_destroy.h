#pragma once
// A one-shot sound object: plays its sound player once at the stored effects volume, survives a
// scene change made by the same press, and removes itself when the sound has ended.

#include "engine/world/component.h"

namespace battle {

class PlayOnDestroy : public engine::Component {
 public:
  void onStart() override;
  void onFrame() override;
};

}  // namespace battle
