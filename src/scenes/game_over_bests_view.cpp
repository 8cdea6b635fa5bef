#include "scenes/game_over_bests_view.h"

#include "battle/game_over_bests.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

/// Reference pixels. The panel hangs `gap` below the game-over screen's bottom edge, as wide as
/// it; its lines stand one under another from its top.
struct GameOverBestsLayout {
  float gap = 8.0f;
  float width = 700.0f;
  float padding = 14.0f;  // above the first line and below the last
  engine::Vec2 lineSize{660.0f, 44.0f};
  float lineStep = 48.0f;
  int reasonTextSize = 40, reasonTextSizeOther = 34;
  int lineTextSize = 34, lineTextSizeOther = 28;
  engine::Color beatenColor{130, 235, 120, 255};  // the bests this battle beat
};

constexpr GameOverBestsLayout kLayout{};

}  // namespace

void addGameOverBests(engine::World& world, engine::Object& screen, bool withBests) {
  const GameOverBestsLayout& l = kLayout;
  const int lines = withBests ? 3 : 1;
  const float height = 2 * l.padding + l.lineSize.y + l.lineStep * static_cast<float>(lines - 1);
  engine::Object& panel = ui::panel(world, screen, "GameOverBests", {}, {l.width, height});
  auto& rect = *panel.get<engine::UiRect>();
  rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};  // the screen's bottom edge
  rect.pivot = {0.5f, 0.0f};                       // the panel's top edge
  rect.position = {0, l.gap};
  auto line = [&](const char* name, int i, int size, int sizeOther, engine::Color color) {
    const float y = -height / 2 + l.padding + l.lineSize.y / 2 + l.lineStep * static_cast<float>(i);
    return engine::ComponentRef<engine::UiLabel>(
        &ui::fixedLabel(world, panel, name, "", {0, y}, l.lineSize, size, sizeOther, color));
  };
  auto& bests = panel.add<battle::GameOverBests>();
  bests.keepsBests = withBests;
  bests.reason = line("GameOverReason", 0, l.reasonTextSize, l.reasonTextSizeOther, ui::kTitle);
  if (!withBests) return;
  bests.bests = line("LevelBests", 1, l.lineTextSize, l.lineTextSizeOther, ui::kText);
  bests.newBests = line("NewBests", 2, l.lineTextSize, l.lineTextSizeOther, l.beatenColor);
}

}  // namespace scenes
