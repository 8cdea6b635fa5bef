/*
 * Creates the score's caption and number in the given group and hands the number label to a
 * ScoreCounter; both start at an empty position, because the battle screen pins them afterwards.
 */
#include "scenes/battle_score_view.h"

#include "battle/score_counter.h"
#include "engine/ui/ui_label.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/extra_text_widgets.h"
#include "scenes/ui_builder.h"
#include "text/extra_texts.h"

namespace scenes {

namespace {

/// The labels' text sizes, reference pixels; their places are the battle screen's.
struct BattleScoreLayout {
  // Starting sizes only: placeScore pins the caption at 139 x 36 sideways and 135 x 82 upright.
  engine::Vec2 captionSize{210.0f, 40.0f};
  int captionTextSize = 30, captionTextSizeOther = 26;
  engine::Vec2 numberSize{210.0f, 50.0f};
  int numberTextSize = 44;
};

constexpr BattleScoreLayout kLayout{};

}  // namespace

BattleScoreLabels addBattleScore(engine::World& world, engine::Object& group) {
  const BattleScoreLayout& l = kLayout;
  BattleScoreLabels out;
  out.caption = &ui::extraTextLabel(world, group, "ScoreCaption", text::kExtraTextScore, {}, l.captionSize,
                                    l.captionTextSize, l.captionTextSizeOther);
  // One text size serves both faces here, so the points stay at 44 while the caption goes from 30
  // to 26.
  out.number =
      &ui::fixedLabel(world, group, "Score", "0", {}, l.numberSize, l.numberTextSize, l.numberTextSize, ui::kTitle);
  out.number->object().add<battle::ScoreCounter>(out.number);
  return out;
}

}  // namespace scenes
