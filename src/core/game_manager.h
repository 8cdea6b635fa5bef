#pragma once
// The GameManager component: keeps the global game state (state/global_state.h, whose fields it
// inherits under its own name) current. When it is created it loads the settings and sets the
// battle's lives from the upgrade level; every frame it refreshes coins and stock from the store.
// A scene whose components read the copies needs one of its own.

#include "engine/world/component.h"
#include "state/global_state.h"

namespace core {

class GameManager : public engine::Component, public state::GameManager {
 public:
  void onCreate() override;
  void onFrame() override;
};

}  // namespace core
