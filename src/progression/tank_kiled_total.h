#pragma once
// The lifetime kill total on a label ("TANKS KILLS: 12"), set once when the label's screen opens.

#include "engine/world/component.h"

namespace engine {
class UiLabel;
}

namespace progression {

class TankKiledTotal : public engine::Component {
 public:
  TankKiledTotal(engine::UiLabel* label, int enSize, int uaSize) : EN_Size(enSize), UA_Size(uaSize), label_(label) {}

  /// Font size when the stored language is "EN"; every other language gets UA_Size.
  int EN_Size;
  int UA_Size;

  void onCreate() override;

 private:
  engine::UiLabel* label_;
};

}  // namespace progression
