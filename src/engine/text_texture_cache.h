#pragma once
// Textures of the texts a renderer draws, one per line, kept while they are drawn: a label is
// rasterised when its text, font, size or wrap width first appears, never again while it stays
// the same, and its textures are freed a few seconds after it was last drawn.

#include <SDL_render.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/fonts.h"
#include "engine/text_key.h"

namespace engine {

class TextTextureCache {
 public:
  /// Frames a label's textures survive without being drawn (three seconds at 60 frames).
  static constexpr long long kKeepFrames = 180;

  struct Line {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int width = 0, height = 0;       // of the texture, pixels
    int y = 0;                       // top, from the top of the label's box
  };
  struct Label {
    std::vector<Line> lines;
    int width = 0, height = 0;  // the box, as FontSystem::measure gives it
    long long lastUse = 0;
  };

  explicit TextTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  /// The label for a text at a whole pixel size and wrap width (0: none); rasterised on a miss.
  /// The pointer stays valid until the next newFrame() or clear().
  const Label& get(const FontSystem& fonts, std::string_view text, FontId font, int pixelSize, int wrapWidth);
  /// Advances the clock and frees the labels not drawn for kKeepFrames frames.
  void newFrame();
  void clear();
  std::size_t size() const { return labels_.size(); }

 private:
  static void release(Label& label);

  SDL_Renderer* renderer_;
  std::unordered_map<TextKey, Label, TextKeyHash, TextKeyEqual> labels_;
  std::vector<SDL_Surface*> surfaces_;  // reused for each rasterisation
  long long clock_ = 0;
};

}  // namespace engine
