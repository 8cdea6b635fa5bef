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
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "text/load_text.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

// Pages of numbered level buttons (five by three), arrows to turn them, and the unlock control.
struct LevelSelectLayout {
  float coinsY = -310;
  engine::Vec2 coinsSize{800, 70};
  int columns = 5;
  int rows = 3;
  float gridY = -30;  // centre of the middle row
  engine::Vec2 buttonStep{190, 150};
  engine::Vec2 buttonSize{160, 124};
  int numberSize = 56;
  float arrowX = 590;
  engine::Vec2 arrowSize{110, 124};
  float unlockY = 300;
  engine::Vec2 unlockSize{560, 150};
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
  auto& switcher = world.create("LevelsSwitch").add<progression::Ui_LevelsSwitch>();

  const int count = levels::levelCount(set);
  const int perPage = layout.columns * layout.rows;
  for (int first = 0; first < count; first += perPage) {
    engine::Object& page =
        ui::element(world, canvas, "LevelPage" + std::to_string(first / perPage + 1), {0, layout.gridY}, {1, 1});
    switcher.LevelPage.push_back(&page);
    for (int i = first; i < count && i < first + perPage; ++i) {
      const int column = (i - first) % layout.columns;
      const int row = (i - first) / layout.columns;
      const engine::Vec2 at{layout.buttonStep.x * (static_cast<float>(column) - (layout.columns - 1) / 2.0f),
                            layout.buttonStep.y * (static_cast<float>(row) - (layout.rows - 1) / 2.0f)};
      const int level = i + 1;
      const std::string number = std::to_string(level);
      engine::UiButton& button = ui::symbolButton(world, page, "Level" + number, number, at, layout.buttonSize, {});
      button.object().findChild("Label")->get<engine::UiLabel>()->fontSize = static_cast<float>(layout.numberSize);
      auto& loader = button.object().add<progression::Ui_LevelLoader>(level);
      button.onClick.emplace_back([&loader, loadSet] {
        loader.LoadLevel();
        loadSet();
      });
      unlocker.Levels.push_back(&button);
    }
  }

  switcher.Prev = &ui::symbolButton(world, canvas, "Prev", "<", {-layout.arrowX, layout.gridY}, layout.arrowSize,
                                    [&switcher] { switcher.PrevLevelPage(); });
  switcher.Next = &ui::symbolButton(world, canvas, "Next", ">", {layout.arrowX, layout.gridY}, layout.arrowSize,
                                    [&switcher] { switcher.NextLevelPage(); });

  engine::UiButton& unlock = ui::symbolButton(world, canvas, "UnlockNextLevel", "", {0, layout.unlockY},
                                              layout.unlockSize, [&unlocker] { unlocker.UnlockLevel(); });
  engine::Object& unlockCaption = *unlock.object().findChild("Label");
  unlockCaption.setName("UnlockNextLevelText");
  unlocker.UnlockNextLevel = &unlock;
  unlocker.UnlockNextLevelText = unlockCaption.get<engine::UiLabel>();
  unlockCaption.add<text::Load_Text>(36, 30);  // written in the current language

  addScreenFrame(world, canvas, classic ? text::kTextClassicLevels : text::kTextNewLevels, core::Menu);
}

}  // namespace

void buildClassicLevelSelectScene(engine::World& world) { buildLevelSelect(world, levels::LevelSet::Classic); }
void buildNewLevelSelectScene(engine::World& world) { buildLevelSelect(world, levels::LevelSet::New); }

}  // namespace scenes
