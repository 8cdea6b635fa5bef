#include "scenes/custom_level_select_scene.h"

#include <string>

#include "core/scene_numbers.h"
#include "editor/ui_change_level_parameter.h"
#include "editor/ui_check_level_color.h"
#include "editor/ui_notice.h"
#include "editor/ui_play_edit_toggle.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/slot_keys.h"
#include "scenes/common_objects.h"
#include "scenes/screen_frame.h"
#include "scenes/slot_grid.h"
#include "scenes/state_views.h"
#include "scenes/ui_builder.h"
#include "text/extra_text.h"
#include "text/extra_texts.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

/// The custom level screen's layout, reference pixels from the screen centre.
struct CustomLevelSelectLayout {
  float modeY = -280.0f;  // the PLAY and EDIT toggles' row
  float modeX = 220.0f;   // PLAY left and EDIT right of the middle
  engine::Vec2 modeSize{320.0f, 140.0f};
  SlotGrid slots{};                                // two rows of six, both ways
  engine::Color modeActive{255, 214, 0, 255};      // the mode in use
  engine::Color modeInactive{176, 176, 186, 255};  // the other one
  float noticeY = 270.0f;                          // "SLOT 3 IS EMPTY" under the slots
  engine::Vec2 noticeSize{900.0f, 70.0f};
  int noticeTextSize = 48, noticeTextSizeOther = 40;
};

constexpr CustomLevelSelectLayout kLayout{};

}  // namespace

void buildCustomLevelSelect(engine::World& world) {
  const CustomLevelSelectLayout& l = kLayout;
  engine::Object& canvas = menuScreen(world);
  addScreenFrame(world, canvas, text::kTextCustomLevels, core::Menu);

  // The mode switch: the screen opens on the mode last chosen in this run.
  auto& toggle = world.create("PlayEditToggle").add<levels::Ui_PlayEdit_Toggle>();
  toggle.Active = l.modeActive;
  toggle.NonActive = l.modeInactive;
  toggle.Edit = levels::Ui_PlayEdit_Toggle::CustumChange == 1;
  toggle.Play = !toggle.Edit;
  auto& play = ui::textToggle(world, canvas, "PlayToggle", text::kTextPlay, {-l.modeX, l.modeY}, l.modeSize);
  auto& edit = ui::textToggle(world, canvas, "EditToggle", text::kTextEdit, {l.modeX, l.modeY}, l.modeSize);
  play.onValueChanged.emplace_back([&toggle](bool) { toggle.choosePlay(); });
  edit.onValueChanged.emplace_back([&toggle](bool) { toggle.chooseEdit(); });
  play.object().add<ToggleView>([&toggle] { return toggle.Play; });
  edit.object().add<ToggleView>([&toggle] { return toggle.Edit; });
  play.object().findChild("Label")->add<LabelStateView>(&toggle.PlayText, false);
  edit.object().findChild("Label")->add<LabelStateView>(&toggle.EditText, false);

  // An empty slot's PLAY says so on the screen it opens again.
  auto& notice = world.create("Notice").add<levels::Ui_Notice>();
  notice.label = &ui::fixedLabel(world, canvas, "NoticeText", "", {0, l.noticeY}, l.noticeSize, l.noticeTextSize,
                                 l.noticeTextSizeOther, ui::kTitle);
  notice.shown = &notice.label->object();
  notice.seconds = 3.0f;

  auto& colours = world.create("SlotLabels").add<levels::UI_СheckLevelColor>();
  for (int n = 1; n <= kSlotCount; ++n) colours.levels.push_back({std::to_string(n), kEmptySlotColor});
  for (int n = 1; n <= kSlotCount; ++n) {
    auto& slot = ui::symbolButton(world, canvas, "Slot" + std::to_string(n), std::to_string(n), l.slots.at(n - 1),
                                  l.slots.size, {});
    auto& chooser = slot.object().add<levels::Ui_change_level_parameter>(std::to_string(n));
    slot.onClick.emplace_back([&chooser, &world, n] {
      if (levels::Ui_PlayEdit_Toggle::CustumChange == 0 && !levels::slotHoldsLevel(world.engine().store(), n))
        levels::Ui_Notice::Carry(core::CustomLevelSelect,
                                 text::fillIn(text::extraText(text::kExtraTextSlotEmpty), {std::to_string(n)}));
      chooser.Load_Edit();
    });
    slot.object().add<LabelStateView>(&colours.levels[static_cast<std::size_t>(n - 1)], false);
  }
}

}  // namespace scenes
