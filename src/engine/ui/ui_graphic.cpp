/*
 * Turns a look into a single draw command: a picture if the image library knows the clip,
 * otherwise a tinted rectangle.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"

namespace engine {

Color multiply(Color a, Color b) {
  // Adding 127 rounds to the nearest value, so 255 leaves the other channel unchanged: 255 * 128
  // gives 32767 / 255 = 128.
  auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

UiRect* UiGraphic::rect() const { return object().get<UiRect>(); }

float UiGraphic::sliceScale() const {
  const UiRect* r = rect();
  return artPixelSize * (r ? r->pixelScale().y : 1.0f);
}

void UiGraphic::drawLook(DrawList& list, int order, RectF dest, const UiLook& look, Color tint) const {
  DrawCommand command;
  command.order = order;
  command.dest = dest;
  ImageId image = look.image.empty() ? kNoImage : engine().images().find(look.image);
  if (image != kNoImage) {
    command.kind = DrawCommand::Kind::Image;
    command.image = image;
    command.tint = tint;
    command.sliceScale = sliceScale();
  } else {
    command.kind = DrawCommand::Kind::Fill;
    // The tint is multiplied into the fallback colour here, while a picture carries its tint in
    // the command.
    command.tint = multiply(look.fallback, tint);
  }
  list.add(command);
}

}  // namespace engine
