#include "scenes/battle_score_view.h"

#include "battle/score_counter.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/extra_text_widgets.h"
#include "scenes/ui_builder.h"
#include "text/extra_texts.h"

namespace scenes {

namespace {

/// Reference pixels: the right edge's inset and each label's vertical centre from the middle of
/// the screen's height, as the battle screen places its side columns.
struct BattleScoreLayout {
  float rightInset = 14.0f;
  engine::Vec2 captionSize{210.0f, 40.0f};
  float captionY = 190.0f;
  int captionTextSize = 30, captionTextSizeOther = 26;
  engine::Vec2 numberSize{210.0f, 50.0f};
  float numberY = 236.0f;
  int numberTextSize = 44;
};

constexpr BattleScoreLayout kLayout{};

void pinRight(engine::Object& o, float y, engine::Vec2 size) {
  o.get<engine::UiRect>()->pinAt({1, 0.5f}, {-kLayout.rightInset, y}, size);
}

}  // namespace

void addBattleScore(engine::World& world, engine::Object& group) {
  const BattleScoreLayout& l = kLayout;
  pinRight(ui::extraTextLabel(world, group, "ScoreCaption", text::kExtraTextScore, {}, l.captionSize, l.captionTextSize,
                              l.captionTextSizeOther)
               .object(),
           l.captionY, l.captionSize);
  engine::UiLabel& number =
      ui::fixedLabel(world, group, "Score", "0", {}, l.numberSize, l.numberTextSize, l.numberTextSize, ui::kTitle);
  pinRight(number.object(), l.numberY, l.numberSize);
  number.object().add<battle::ScoreCounter>(&number);
}

}  // namespace scenes
