#pragma once
// What one frame draws, as a list of commands in screen pixels (top-left origin). The world's
// sprites and the interface both add to it; the renderer executes it in order of `order`, then
// of insertion. Keeping drawing as data lets headless runs, screenshots and tests share one path.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/platform/image_library.h"

namespace engine {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

/// Distances in from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

using FontId = int;
inline constexpr FontId kNoFont = -1;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Everything of a draw command but its text: plain values, so that a slot the draw list keeps is
// reset in one store.
struct DrawCommandValues {
  enum class Kind { Image, Text, Fill };
  Kind kind = Kind::Image;
  int order = 0;    // lower first; world sprites use their sprite order, the interface draws above
  RectF dest;       // where, in screen pixels
  float angle = 0;  // degrees counter-clockwise about the centre of dest (images)
  Color tint;       // multiplies the image or text colour; Fill draws this colour
  // Image
  ImageId image = kNoImage;
  int frame = 0;
  bool flipX = false;
  float sliceScale = 0;  // nine-slice pictures: window pixels per picture pixel at the borders;
                         // 0 takes the largest whole scale at which the picture fits dest
  // Text (the string is DrawCommand::text)
  FontId font = kNoFont;
  float fontSize = 0;  // pixel height
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = false;
  // Who draws this text frame after frame (a label's address; 0: no one in particular). When an
  // owner's text changes, the texture of the one before is freed at once (text_texture_cache.h).
  std::uintptr_t owner = 0;
};

struct DrawCommand : DrawCommandValues {
  // Text: UTF-8, drawn inside dest with the alignment; lines broken at '\n' and, when wrap is
  // set, at spaces to fit dest's width.
  std::string text;
};

// The list keeps its commands' storage from frame to frame: clear() only forgets how many there
// are, and the next frame's commands are written into the same slots, so a frame that draws what
// the last one drew (the same texts, in the same order) allocates nothing.
class DrawList {
 public:
  DrawList() = default;
  /// A copy is a fill of its own (a new generation).
  DrawList(const DrawList& other) : commands_(other.commands_), size_(other.size_) {}
  DrawList& operator=(const DrawList& other) {
    commands_ = other.commands_;
    size_ = other.size_;
    generation_ = newGeneration();
    return *this;
  }
  /// Appends a copy of `command`; its text is copied into the slot's kept storage.
  void add(const DrawCommand& command);
  /// Appends a command with every field at its default, to be filled in place (its text empty,
  /// keeping the storage of the slot's earlier text). Valid until the next add(), next() or clear().
  DrawCommand& next() {
    if (size_ == commands_.size()) {
      commands_.emplace_back();
      return commands_[size_++];
    }
    return reset(commands_[size_++]);
  }
  /// Empties the list (the storage stays) and starts a new fill: generation() changes.
  void clear();
  /// The commands in drawing order (stable by insertion within one order).
  std::vector<const DrawCommand*> sorted() const;
  std::span<const DrawCommand> commands() const { return {commands_.data(), size_}; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// A number no other list and no other fill of this one has had (a fill runs from one clear()
  /// to the next): what is worked out once per frame's gathering is kept under it.
  std::uint64_t generation() const { return generation_; }

 private:
  static DrawCommand& reset(DrawCommand& c) {
    static_cast<DrawCommandValues&>(c) = DrawCommandValues{};
    c.text.clear();  // its storage stays
    return c;
  }

  std::vector<DrawCommand> commands_;  // the first size_ are this fill's
  std::size_t size_ = 0;
  std::uint64_t generation_ = newGeneration();

  static std::uint64_t newGeneration();
};

/// A component that draws implements this too; the engine asks every active one, in creation
/// order, to add its commands in the draw phase of each frame.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void addDrawing(DrawList& list) = 0;
};

/// Text measuring for layout, answered by the font system; the interface asks it before drawing.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  /// Size in pixels of `text` in `font` at `fontSize` pixels, broken at '\n' (and at spaces to
  /// fit `wrapWidth` when it is above 0).
  virtual Vec2 measure(const std::string& text, FontId font, float fontSize, float wrapWidth = 0) const = 0;
};

}  // namespace engine
