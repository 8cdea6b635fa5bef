/*
 * Each frame extends a centred row of bricks to cover the rect's current width; bricks are only
 * added, so a narrower rect keeps the surplus.
 */
#include "scenes/brick_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/ui_builder.h"

namespace scenes {

void BrickStrip::lay(float x) {
  ui::picture(object().world(), object(), "Brick", image_, {x, 0}, {tile_, tile_});
  ++bricks_;
}

void BrickStrip::onFrame() {
  const auto* rect = object().get<engine::UiRect>();
  if (!rect || tile_ <= 0) return;
  const float scale = rect->pixelScale().x;
  if (scale <= 0) return;
  const float halfWidth = rect->screenRect().w / scale / 2;  // reference pixels
  // Pairs beside the middle brick until one reaches past each end.
  const int pairs = static_cast<int>(std::ceil(std::max(0.0f, halfWidth - tile_ / 2) / tile_));
  if (bricks_ == 0) lay(0);
  // The count is odd here, the middle brick plus whole pairs, so laying resumes after the pairs
  // already placed: with 5 bricks, at pair 3.
  for (int i = (bricks_ - 1) / 2 + 1; i <= pairs; ++i) {
    lay(-tile_ * static_cast<float>(i));
    lay(tile_ * static_cast<float>(i));
  }
}

}  // namespace scenes
