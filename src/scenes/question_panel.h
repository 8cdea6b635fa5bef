#pragma once
// A yes-or-no question on a panel: the question (a text of the table) over NO and YES. The
// battle's pause menu and the menu's EXIT ask with it; the caller shows and hides the panel and
// binds Escape to NO.

#include <functional>
#include <string>

#include "engine/math.h"

namespace engine {
class Object;
class UiButton;
class World;
}  // namespace engine

namespace scenes {

/// Measures of the question panel, reference pixels from its centre.
struct QuestionLayout {
  engine::Vec2 size{680.0f, 420.0f};
  float questionY = -85.0f;
  engine::Vec2 questionSize{620.0f, 170.0f};
  int questionTextSize = 52, questionTextSizeOther = 44;
  float answerX = 160.0f, answerY = 110.0f;  // NO left and YES right of the middle
  engine::Vec2 answerSize{260.0f, 140.0f};   // a finger's size (140 reference pixels each way)
  int answerTextSize = 44, answerTextSizeOther = 36;
};

inline constexpr QuestionLayout kQuestion{};

struct QuestionPanel {
  engine::Object* panel = nullptr;
  engine::UiButton* no = nullptr;
  engine::UiButton* yes = nullptr;
};

/// The panel named `name` at `centre` of `parent`, asking text index `questionText`; it starts
/// shown.
QuestionPanel addQuestion(engine::World& world, engine::Object& parent, const std::string& name, engine::Vec2 centre,
                          int questionText, std::function<void()> onNo, std::function<void()> onYes);

}  // namespace scenes
