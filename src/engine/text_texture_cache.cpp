/*
 * Looks up a label by text, resolved font, size and wrap width; on a miss it lays the text out,
 * rasterises it and makes a texture of each line. A hit or a miss stamps the label with the frame
 * clock, which newFrame() advances and compares to free stale labels. Labels hold raw textures, so
 * release() must run before an entry leaves the map.
 */
#include "engine/text_texture_cache.h"

namespace engine {

TextTextureCache::~TextTextureCache() { clear(); }

void TextTextureCache::release(Label& label) {
  for (Line& line : label.lines)
    if (line.texture) SDL_DestroyTexture(line.texture);
  label.lines.clear();
}

void TextTextureCache::clear() {
  for (auto& [key, label] : labels_) release(label);
  labels_.clear();
}

const TextTextureCache::Label& TextTextureCache::get(const FontSystem& fonts, std::string_view text, FontId font,
                                                     int pixelSize, int wrapWidth) {
  const TextKeyView key{text, fonts.resolve(font), pixelSize, wrapWidth};
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUse = clock_;
    return it->second;
  }
  const TextLayout& layout = fonts.layout(text, key.font, pixelSize, wrapWidth);
  Label label;
  label.width = layout.width;
  label.height = layout.height;
  label.lastUse = clock_;
  fonts.rasterise(text, layout, key.font, pixelSize, surfaces_);
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    Line line;
    line.y = layout.lines[i].y;
    if (SDL_Surface* s = surfaces_[i]) {
      line.texture = SDL_CreateTextureFromSurface(renderer_, s);
      line.width = s->w;
      line.height = s->h;
      SDL_FreeSurface(s);
      if (line.texture) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeNearest);
      }
    }
    // A line without a surface is kept too, with a null texture, so label.lines matches the
    // layout's lines by index.
    label.lines.push_back(line);
  }
  surfaces_.clear();
  return labels_.emplace(TextKey(key), std::move(label)).first->second;
}

void TextTextureCache::newFrame() {
  // Only every 30th frame sweeps: a label last used at clock 30 survives the sweep at 210 (180 is
  // not above 180) and goes at 240.
  if (++clock_ % 30 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (clock_ - it->second.lastUse > kKeepFrames) {
      release(it->second);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
