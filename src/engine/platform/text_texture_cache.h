#pragma once
// Textures of the texts a renderer draws, one per line, kept while they are drawn: a label is
// rasterised when its text, font, size or wrap width first appears, never again while it stays
// the same, and its textures are freed a few seconds after it was last drawn. Two rules keep
// texts that change often from piling up:
//   - a text drawn for an owner (a label, DrawCommand::owner) is freed as soon as that owner has
//     moved on to another text and nothing drew it in the last frame: a label that changes
//     every frame holds two textures, not a few seconds' worth;
//   - the textures not drawn in the last frame never hold more than a byte budget together: past
//     it, the least recently drawn go first.

#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/fonts.h"
#include "engine/ui/text_key.h"

namespace engine {

class TextTextureCache {
 public:
  /// Frames a label's textures survive without being drawn (three seconds at 60 frames).
  static constexpr long long kKeepFrames = 180;
  /// Bytes the textures not drawn in the last frame may hold together.
  static constexpr std::size_t kIdleByteBudget = 8u << 20;

  struct Line {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int width = 0, height = 0;       // of the texture, pixels
    int y = 0;                       // top, from the top of the label's box
  };
  struct Label {
    std::vector<Line> lines;
    int width = 0, height = 0;  // the box, as FontSystem::measure gives it
    long long lastUse = 0;
    std::size_t bytes = 0;  // of its textures' pixels
    bool replaced = false;  // its owner draws another text now, and nothing has drawn it since
  };

  explicit TextTextureCache(SDL_Renderer* renderer, std::size_t idleByteBudget = kIdleByteBudget)
      : renderer_(renderer), idleByteBudget_(idleByteBudget) {}
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  /// The label for a text at a whole pixel size and wrap width (0: none); rasterised on a miss.
  /// `owner` is who draws it (0: no one in particular). The reference stays valid until the next
  /// newFrame() or clear().
  const Label& get(const FontSystem& fonts, std::string_view text, FontId font, int pixelSize, int wrapWidth,
                   std::uintptr_t owner = 0);
  /// Advances the clock and frees the labels the rules above let go.
  void newFrame();
  void clear();
  std::size_t size() const { return labels_.size(); }
  /// Bytes of pixels all the textures hold.
  std::size_t bytes() const { return bytes_; }

 private:
  using Labels = std::unordered_map<TextKey, Label, TextKeyHash, TextKeyEqual>;
  void erase(Labels::iterator it);

  SDL_Renderer* renderer_;
  std::size_t idleByteBudget_;
  Labels labels_;
  std::unordered_map<std::uintptr_t, Label*> owners_;  // owner -> the label it drew last
  std::vector<SDL_Surface*> surfaces_;                 // reused for each rasterisation
  long long clock_ = 0;
  std::size_t bytes_ = 0;
  std::size_t replacedCount_ = 0;  // labels marked replaced
};

}  // namespace engine
