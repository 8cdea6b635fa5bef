/*
 * Measures a label's text and queues it for drawing at a size that fits its rectangle. The font
 * size is first scaled to window pixels, then reduced if the measured text overflows. Without a
 * text measure the scaled size is used as it is.
 */
#include "engine/ui/ui_label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"

namespace engine {

float UiLabel::screenFontSize() const {
  const UiRect* r = rect();
  return fontSize * (r ? r->pixelScale().y : 1.0f);
}

Vec2 UiLabel::measuredSize() const {
  const TextMeasure* measure = engine().textMeasure();
  if (!measure || text.empty()) return {};
  const UiRect* r = rect();
  // A width of 0 goes to the measure when the text does not wrap or has no rectangle to wrap in.
  return measure->measure(text, font, screenFontSize(), wrap && r ? r->screenRect().w : 0);
}

float UiLabel::fittedFontSize(const RectF& box) const {
  float size = screenFontSize();
  const TextMeasure* measure = engine().textMeasure();
  if (!shrinkToFit || !measure || box.w <= 0 || box.h <= 0) return size;
  const Vec2 need = measure->measure(text, font, size, wrap ? box.w : 0);
  // The tighter axis decides: text 400 wide in a box 200 wide gives 0.5, so size 37 becomes 18
  // after rounding down.
  const float fit = std::min(need.x > box.w ? box.w / need.x : 1.0f, need.y > box.h ? box.h / need.y : 1.0f);
  return fit < 1.0f ? std::floor(size * fit) : size;
}

void UiLabel::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  // Leaving before list.next() keeps a label with nothing to draw from taking a command.
  if (!r || text.empty()) return;
  const RectF dest = r->screenRect();
  const float size = fittedFontSize(dest);
  // Filled in place: the text goes into the list's kept storage, so an unchanged label copies
  // its text every frame without allocating.
  DrawCommand& command = list.next();
  command.kind = DrawCommand::Kind::Text;
  command.order = order;
  command.dest = dest;
  command.tint = color;
  command.text.assign(text);
  command.font = font;
  command.fontSize = size;
  command.hAlign = hAlign;
  command.vAlign = vAlign;
  command.wrap = wrap;
  command.owner = reinterpret_cast<std::uintptr_t>(this);
}

}  // namespace engine
