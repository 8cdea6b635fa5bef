/*
 * Builds a question panel from the measures in kQuestion: wrapped text over a NO and a YES button,
 * each running the callback its caller passed in.
 */
#include "scenes/question_panel.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_dialog.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"
#include "scenes/ui_builder.h"
#include "text/text_ids.h"

namespace scenes {

QuestionPanel addQuestion(engine::World& world, engine::Object& parent, const std::string& name, engine::Vec2 centre,
                          int questionText, std::function<void()> onNo, std::function<void()> onYes) {
  const QuestionLayout& l = kQuestion;
  engine::Object& panel = ui::panel(world, parent, name, centre, l.size);
  panel.add<engine::UiDialog>();  // NO first; the keys stay on the question while it is up
  ui::textLabel(world, panel, "Question", questionText, {0, l.questionY}, l.questionSize, l.questionTextSize,
                l.questionTextSizeOther)
      .wrap = true;
  // The answers mirror each other about the panel's middle: centred at x = -160 and +160 and 260
  // wide, they leave a gap of 60 between them.
  engine::UiButton& no = ui::textButton(world, panel, "NoButton", text::kTextNo, {-l.answerX, l.answerY}, l.answerSize,
                                        std::move(onNo), l.answerTextSize, l.answerTextSizeOther);
  engine::UiButton& yes = ui::textButton(world, panel, "YesButton", text::kTextYes, {l.answerX, l.answerY},
                                         l.answerSize, std::move(onYes), l.answerTextSize, l.answerTextSizeOther);
  // The pointers are borrowed: the objects belong to the world, so use them only while the panel
  // exists.
  return {&panel, &no, &yes};
}

}  // namespace scenes
