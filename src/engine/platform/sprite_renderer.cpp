/*
 * Draws an object's image or animation clip by adding one command per visible sprite to a
 * DrawList. The image comes from an id or from a name that lookUp() resolves later, so a name may
 * be set before its image is in the library. The frame is worked out from the time since start_
 * while animated, or from heldFrame_ while not; setAnimated() converts between the two.
 */
#include "engine/platform/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/world/camera.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

ImageId SpriteRenderer::lookUp() const {
  // Looked up by name again only when the library changed since the last miss.
  const ImageLibrary& images = engine().images();
  // This returns kNoImage even if the last lookup succeeded, so lookUp() is meant for when image_
  // is not yet set.
  if (tried_ && triedVersion_ == images.version()) return kNoImage;
  image_ = images.find(name_);
  tried_ = true;
  triedVersion_ = images.version();
  return image_;
}

void SpriteRenderer::setImage(ImageId image) {
  // Setting the same image again returns early, so a caller may do it every frame without
  // restarting the animation.
  if (image == image_ && name_.empty()) return;
  image_ = image;
  name_.clear();
  restart();
}

void SpriteRenderer::setImage(std::string_view clipName) {
  if (!name_.empty() && name_ == clipName) return;
  name_.assign(clipName);
  image_ = kNoImage;
  // Clears the remembered miss of the old name, which would otherwise block the new one until the
  // library changed.
  tried_ = false;
  restart();
}

double SpriteRenderer::now() const { return engine().time().now(); }

void SpriteRenderer::restart() {
  heldFrame_ = 0;
  start_ = now();
}

int SpriteRenderer::frameCount() const {
  ImageId id = image();
  const ImageLibrary& images = engine().images();
  // Answers 1 instead of 0 for no image, since frame() takes a remainder by this count.
  if (id < 0 || id >= images.count()) return 1;
  return static_cast<int>(images.clip(id).frames.size());
}

int SpriteRenderer::frameAt(double elapsed, float frameSeconds, int frameCount) {
  if (frameCount <= 1 || !(frameSeconds > 0) || !(elapsed > 0)) return 0;
  // A hair of slack so that exactly n frame times shows frame n despite rounding.
  const double steps = std::floor(elapsed / frameSeconds + 1e-6);
  return static_cast<int>(std::fmod(steps, static_cast<double>(frameCount)));
}

int SpriteRenderer::frame() const {
  const int count = frameCount();
  // The second remainder wraps negative frames: -1 of 4 gives 3.
  if (!animated_) return ((heldFrame_ % count) + count) % count;
  ImageId id = image();
  const float seconds = id == kNoImage ? 0 : engine().images().clip(id).frameSeconds;
  return frameAt(now() - start_, seconds, count);
}

void SpriteRenderer::setAnimated(bool animated) {
  if (animated == animated_) return;
  if (animated) {
    ImageId id = image();
    const float seconds = id == kNoImage ? 0 : engine().images().clip(id).frameSeconds;
    // Puts the start back so that the animation goes on from the held frame: frame 3 at 0.1
    // seconds sets it 0.3 seconds ago.
    start_ = now() - static_cast<double>(heldFrame_) * seconds;
  } else {
    // Must run before animated_ changes, because frame() chooses its source by that flag.
    heldFrame_ = frame();
  }
  animated_ = animated;
}

void SpriteRenderer::setFrame(int frame) {
  animated_ = false;
  heldFrame_ = frame;
}

Vec2 SpriteRenderer::worldSize() const {
  if (size) return *size;
  ImageId id = image();
  const ImageLibrary& images = engine().images();
  if (id < 0 || id >= images.count() || !(pixelsPerUnit > 0)) return {0, 0};
  const Image& first = images.clip(id).frames.front();
  return {first.width / pixelsPerUnit, first.height / pixelsPerUnit};
}

void SpriteRenderer::onCreate() { start_ = now(); }

void SpriteRenderer::addDrawing(DrawList& list) {
  if (!visible || tint.a == 0) return;
  const ImageId id = image();
  const World& world = object().world();
  Engine& e = world.engine();
  const ImageLibrary& images = e.images();
  if (id == kNoImage || id >= images.count()) return;
  const Vec2 screen = e.screenSize();
  CameraView view;
  if (!Camera::currentView(world, list, screen, view)) return;

  // The clip's size, frame count and frame, from the one clip looked up here.
  const ImageClip& clip = images.clip(id);
  Vec2 units = size.value_or(Vec2{});
  if (!size) {
    if (!(pixelsPerUnit > 0)) return;
    units = {clip.frames.front().width / pixelsPerUnit, clip.frames.front().height / pixelsPerUnit};
  }
  const Object::Pose pose = object().worldPose();  // one walk up the tree for scale, place and turn
  const float k = view.pixelsPerUnit;
  // Sizes use the absolute scale; mirroring is handled as flips further down, and a negative size
  // would be rejected by the next check.
  const float w = units.x * std::fabs(pose.scale.x) * k, h = units.y * std::fabs(pose.scale.y) * k;
  if (!(w > 0 && h > 0)) return;
  const Vec2 centre = view.worldToScreen(pose.position.xy());
  // Off the screen whatever the rotation: nothing to draw.
  const float reach = 0.5f * std::sqrt(w * w + h * h);
  if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > screen.x || centre.y - reach > screen.y)
    return;

  const int count = static_cast<int>(clip.frames.size());
  // Taken after all the early returns, so a skipped sprite uses up no command.
  DrawCommand& c = list.next();
  c.kind = DrawCommand::Kind::Image;
  c.order = std::min(order, kMaxOrder);
  c.dest = {centre.x - w / 2, centre.y - h / 2, w, h};
  c.angle = pose.angle;
  c.flipX = flipX;
  // A mirrored axis is a flip; mirrored up and down is a flip turned half round.
  if (pose.scale.x < 0) c.flipX = !c.flipX;
  // Example: with both axes negative the two flips cancel out and the half turn alone remains.
  if (pose.scale.y < 0) {
    c.flipX = !c.flipX;
    c.angle += 180;
  }
  c.tint = tint;
  c.image = id;
  if (count > 1) {
    c.frame =
        animated_ ? frameAt(e.time().now() - start_, clip.frameSeconds, count) : ((heldFrame_ % count) + count) % count;
  }
}

}  // namespace engine
