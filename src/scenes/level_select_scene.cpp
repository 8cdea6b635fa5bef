#include "scenes/level_select_scene.h"

#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "progression/ui_level_loader.h"
#include "progression/ui_level_unlocker.h"
#include "progression/ui_levels_switch.h"
#include "scenes/common_objects.h"
#include "scenes/level_button_view.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "text/load_text.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

// Pages of level buttons (five by three, each with its field and its bests: level_button_view.h),
// arrows to turn them, and the unlock control. Sideways the arrows stand either side of the grid
// and BACK in the lower left corner beside the unlock control; upright the arrows stand under the
// grid either side of the unlock control, and BACK at the bottom.
struct LevelSelectLayout {
  float coinsY = -342;
  engine::Vec2 coinsSize{800, 56};
  int columns = 5;
  int rows = 3;
  float gridY = -9;  // centre of the middle row's cells
  engine::Vec2 cellStep{204, 198};
  float arrowX = 592;
  engine::Vec2 arrowSize{140, 140};
  float unlockY = 446;
  engine::Vec2 unlockSize{560, 140};
  BackPlacement back{{0, 1}, {20, -24}, {200, 140}, true};  // the lower left corner
  // upright
  float uprightCoinsY = -389;
  float uprightGridY = -42;
  float uprightArrowX = 374;
  float uprightUnlockY = 347;
};

void buildLevelSelect(engine::World& world, levels::LevelSet set) {
  const LevelSelectLayout layout;
  const bool classic = set == levels::LevelSet::Classic;
  engine::Object& canvas = menuScreen(world);

  // The set's load operation runs right after a level button stores its number.
  engine::Object& setObject = world.create(classic ? "ClassicLevels" : "Levels");
  std::function<void()> loadSet;
  if (classic) {
    auto& classicSet = setObject.add<levels::ClassicLevels>();
    loadSet = [&classicSet] { classicSet.classicLevelLoad(); };
  } else {
    auto& newSet = setObject.add<levels::Levels>();
    loadSet = [&newSet] { newSet.newLevelLoad(); };
  }

  auto& unlocker = world.create("LevelUnlocker").add<progression::Ui_LevelUnlocker>();
  unlocker.ClassicLevels = classic;
  unlocker.CoinsText = &ui::fixedLabel(world, canvas, "CoinsText", "", {0, layout.coinsY}, layout.coinsSize, 48, 40);
  ui::upright(unlocker.CoinsText->object(), {0, layout.uprightCoinsY}, layout.coinsSize);
  auto& switcher = world.create("LevelsSwitch").add<progression::Ui_LevelsSwitch>();

  const int count = levels::levelCount(set);
  const int perPage = layout.columns * layout.rows;
  for (int first = 0; first < count; first += perPage) {
    engine::Object& page =
        ui::element(world, canvas, "LevelPage" + std::to_string(first / perPage + 1), {0, layout.gridY}, {1, 1});
    ui::upright(page, {0, layout.uprightGridY}, {1, 1});
    switcher.LevelPage.push_back(&page);
    for (int i = first; i < count && i < first + perPage; ++i) {
      const int column = (i - first) % layout.columns;
      const int row = (i - first) / layout.columns;
      const engine::Vec2 at{layout.cellStep.x * (static_cast<float>(column) - (layout.columns - 1) / 2.0f),
                            layout.cellStep.y * (static_cast<float>(row) - (layout.rows - 1) / 2.0f)};
      const int level = i + 1;
      engine::UiButton& button = addLevelButton(world, page, set, level, at);
      auto& loader = button.object().add<progression::Ui_LevelLoader>(level);
      button.onClick.emplace_back([&loader, loadSet] {
        loader.LoadLevel();
        loadSet();
      });
      unlocker.Levels.push_back(&button);
    }
  }

  // The arrows level with the middle row's buttons.
  const float arrowY = layout.gridY + kLevelButton.buttonY;
  switcher.Prev = &ui::symbolButton(world, canvas, "Prev", "<", {-layout.arrowX, arrowY}, layout.arrowSize,
                                    [&switcher] { switcher.PrevLevelPage(); });
  ui::upright(switcher.Prev->object(), {-layout.uprightArrowX, layout.uprightUnlockY}, layout.arrowSize);
  switcher.Next = &ui::symbolButton(world, canvas, "Next", ">", {layout.arrowX, arrowY}, layout.arrowSize,
                                    [&switcher] { switcher.NextLevelPage(); });
  ui::upright(switcher.Next->object(), {layout.uprightArrowX, layout.uprightUnlockY}, layout.arrowSize);

  engine::UiButton& unlock = ui::symbolButton(world, canvas, "UnlockNextLevel", "", {0, layout.unlockY},
                                              layout.unlockSize, [&unlocker] { unlocker.UnlockLevel(); });
  ui::upright(unlock.object(), {0, layout.uprightUnlockY}, layout.unlockSize);
  engine::Object& unlockCaption = *unlock.object().findChild("Label");
  unlockCaption.setName("UnlockNextLevelText");
  unlocker.UnlockNextLevel = &unlock;
  unlocker.UnlockNextLevelText = unlockCaption.get<engine::UiLabel>();
  unlockCaption.add<text::Load_Text>(36, 30);  // written in the current language

  addTitle(world, canvas, classic ? text::kTextClassicLevels : text::kTextNewLevels);
  addBackButton(world, canvas, core::Menu, {}, layout.back);
}

}  // namespace

void buildClassicLevelSelectScene(engine::World& world) { buildLevelSelect(world, levels::LevelSet::Classic); }
void buildNewLevelSelectScene(engine::World& world) { buildLevelSelect(world, levels::LevelSet::New); }

}  // namespace scenes
