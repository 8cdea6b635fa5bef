#pragma once
// Draws one clip of the image library at its object: position, rotation and scale come from the
// object's world transform, mapped through the current camera to screen pixels.
//
// The picture's size in world units is the clip's pixel size / pixelsPerUnit (8 by default: the
// game's art has 8 pixels to a world unit), unless `size` says otherwise; the object's scale
// multiplies it, and a negative scale mirrors the picture. A clip of several frames either
// animates, one frame per clip.frameSeconds of scaled time (held while the time scale is 0), or
// holds a fixed frame.
//
//   auto& sprite = object.add<SpriteRenderer>("brick");
//   sprite.order = 2;                 // drawn above sprites of lower order
//   sprite.tint = {255, 255, 255, 128};

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/draw_list.h"
#include "engine/platform/image_library.h"
#include "engine/world/component.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable {
 public:
  /// Sprites stay below the interface, which draws from order 1000 up; higher orders are drawn
  /// as this one.
  static constexpr int kMaxOrder = 999;
  static constexpr float kDefaultPixelsPerUnit = 8;

  bool visible = true;
  Color tint;          // multiplies the picture; alpha fades it
  int order = 0;       // draw order among sprites: lower first, then creation order
  bool flipX = false;  // mirrored left to right
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  std::optional<Vec2> size;  // world units; unset: the clip's pixel size / pixelsPerUnit

  SpriteRenderer() = default;
  explicit SpriteRenderer(ImageId image) : image_(image) {}
  /// The clip of this name; it may be added to the library later.
  explicit SpriteRenderer(std::string clipName) : name_(std::move(clipName)) {}

  /// The clip drawn, or kNoImage.
  ImageId image() const { return image_ != kNoImage || name_.empty() ? image_ : lookUp(); }
  /// The name the clip was set by (empty when set by id).
  const std::string& imageName() const { return name_; }
  /// Shows another clip from its first frame; setting the clip already shown changes nothing.
  void setImage(ImageId image);
  /// The same by name; draws nothing until the library has a clip of that name.
  void setImage(std::string_view clipName);

  bool animated() const { return animated_; }
  /// false holds the frame shown now; true goes on from it.
  void setAnimated(bool animated);
  /// Holds `frame` (taken modulo the clip's frame count) and stops animating.
  void setFrame(int frame);
  /// The frame drawn now.
  int frame() const;
  /// Width and height in world units before the object's scale.
  Vec2 worldSize() const;

  /// The frame of an animation `elapsed` seconds after its start.
  static int frameAt(double elapsed, float frameSeconds, int frameCount);

  void onCreate() override;
  void addDrawing(DrawList& list) override;

 private:
  ImageId lookUp() const;
  int frameCount() const;
  double now() const;
  void restart();

  mutable ImageId image_ = kNoImage;
  std::string name_;
  mutable unsigned triedVersion_ = 0;  // library version of the last failed lookup by name
  mutable bool tried_ = false;
  bool animated_ = true;
  int heldFrame_ = 0;
  double start_ = 0;  // scaled time at which the animation was at frame 0
};

}  // namespace engine
