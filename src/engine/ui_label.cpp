/*
 * Measures and draws a text in its rectangle, both at the size from screenFontSize, so that the
 * measured and the drawn text agree.
 */
#include "engine/ui_label.h"

#include "engine/engine.h"
#include "engine/ui_rect.h"

namespace engine {

float UiLabel::screenFontSize() const {
  const UiRect* r = rect();
  return fontSize * (r ? r->pixelScale().y : 1.0f);
}

Vec2 UiLabel::measuredSize() const {
  const TextMeasure* measure = engine().textMeasure();
  if (!measure || text.empty()) return {};
  const UiRect* r = rect();
  // The rectangle's width is passed only when wrapping; otherwise 0 is.
  return measure->measure(text, font, screenFontSize(), wrap && r ? r->screenRect().w : 0);
}

void UiLabel::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  if (!r || text.empty()) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.order = order;
  command.dest = r->screenRect();
  command.tint = color;
  command.text = text;
  command.font = font;
  command.fontSize = screenFontSize();
  command.hAlign = hAlign;
  command.vAlign = vAlign;
  command.wrap = wrap;
  // The command is local and done with, so moving it can spare a copy of the text.
  list.add(std::move(command));
}

}  // namespace engine
