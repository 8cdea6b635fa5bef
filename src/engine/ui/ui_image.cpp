/*
 * Draws one frame of a clip, picked by id or else by name, in the element's rectangle, with a
 * plain fill when no clip is found.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

RectF fitted(RectF box, float width, float height) {
  if (width <= 0 || height <= 0 || box.w <= 0 || box.h <= 0) return box;
  // The smaller ratio lets both sides fit: 200 by 100 in a 100 by 100 box gives 0.5, so 100 by 50,
  // starting 25 down.
  float s = std::min(box.w / width, box.h / height);
  float w = width * s, h = height * s;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace

void UiImage::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  if (!r) return;
  const ImageLibrary& images = engine().images();
  ImageId id = imageId != kNoImage ? imageId : (look.image.empty() ? kNoImage : images.find(look.image));
  // An id beyond the library's count also ends in the fill; the name is not tried then.
  if (id == kNoImage || id >= images.count()) {
    drawLook(list, order, r->screenRect(), UiLook{"", look.fallback}, color);
    return;
  }
  const ImageClip& clip = images.clip(id);
  DrawCommand command;
  command.kind = DrawCommand::Kind::Image;
  command.order = order;
  command.image = id;
  // With 4 frames, 9 shows frame 3 and -1 shows frame 0.
  command.frame = clip.frames.empty() ? 0 : std::clamp(frame, 0, static_cast<int>(clip.frames.size()) - 1);
  command.tint = color;
  command.sliceScale = sliceScale();
  command.dest = r->screenRect();
  if (preserveAspect && !clip.frames.empty())
    command.dest =
        fitted(command.dest, static_cast<float>(clip.frames[0].width), static_cast<float>(clip.frames[0].height));
  list.add(command);
}

}  // namespace engine
