#pragma once
// A picture on the screen: an image clip by id or by name, tinted by the colour, stretched over
// the element's rectangle (a clip with a nine-slice border keeps its edges; the renderer does
// that) or fitted inside it keeping its proportions. Panels and icons are images.

#include <string>

#include "engine/platform/image_library.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiImage : public UiGraphic {
 public:
  UiImage() { look = {"ui.panel", {30, 30, 40, 220}}; }

  /// The clip by name, and the colour drawn while the library has no such clip.
  UiLook look;
  /// The clip by id; wins over the name when set.
  ImageId imageId = kNoImage;
  int frame = 0;
  /// Fit the picture inside the rectangle with its own width-to-height ratio, centred.
  bool preserveAspect = false;

  void draw(DrawList& list, int order) override;
};

}  // namespace engine
