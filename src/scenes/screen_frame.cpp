/*
 * Places the title and the back button that screens share, and ties Escape to the same way back.
 * addScreenFrame is the plain case; a screen with its own back placement or closable panels calls
 * addTitle and addBackButton itself.
 */
#include "scenes/screen_frame.h"

#include "core/back_on_escape.h"
#include "core/functions.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "scenes/ui_builder.h"
#include "text/text_ids.h"

namespace scenes {

engine::UiLabel& addTitle(engine::World& world, engine::Object& canvas, int textIndex) {
  const ScreenFrameLayout& f = kScreenFrame;
  engine::UiLabel& title = ui::textLabel(world, canvas, "Title", textIndex, {}, f.titleSize, f.titleTextSize,
                                         f.titleTextSizeOther, ui::kTitle);
  // The label is created without a position and pinned here by its top centre, 30 below the
  // screen's top edge.
  title.object().get<engine::UiRect>()->pinAt({0.5f, 0.0f}, {0.0f, f.titleTop}, f.titleSize);
  ui::upright(title.object(), {0.5f, 0.0f}, {0.0f, f.titleTop}, f.uprightTitleSize);
  return title;
}

engine::UiButton& addBackButton(engine::World& world, engine::Object& canvas, int backScene,
                                std::vector<engine::UiButton*> closers, const BackPlacement& placement) {
  auto& functions = world.create("Navigation").add<core::Functions>(backScene);
  engine::UiButton& back = ui::textButton(world, canvas, "BackButton", text::kTextBack, {}, placement.size,
                                          [&functions] { functions.LoadLevelsINT(); });
  back.object().get<engine::UiRect>()->pinAt(placement.anchor, placement.offset, placement.size);
  if (placement.uprightElsewhere) {
    // A default BackPlacement is the shared bottom-centre place, so only the upright layout
    // returns to it.
    const BackPlacement bottomCentre;
    ui::upright(back.object(), bottomCentre.anchor, bottomCentre.offset, bottomCentre.size);
  }
  // The back button goes last because Escape takes the first shown button in the list; placed
  // earlier, it would win over an open panel's closer.
  closers.push_back(&back);
  world.create("EscapeKey").add<core::BackOnEscape>(std::move(closers));
  return back;
}

engine::UiButton& addScreenFrame(engine::World& world, engine::Object& canvas, int titleText, int backScene) {
  addTitle(world, canvas, titleText);
  return addBackButton(world, canvas, backScene);
}

}  // namespace scenes
