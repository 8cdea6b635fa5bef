/*
 * Keeps one label per distinct text, resolved font, pixel size and wrap width, with one texture
 * for each non-empty line. get() finds or builds the label, stamps it with the frame clock and
 * notes which label the owner drew before; newFrame() moves the clock on and lets stale labels go
 * through erase(). The byte total and the replaced count are running sums, so a label may leave
 * the map only by erase() or clear(), which keep both in step.
 */
#include "engine/platform/text_texture_cache.h"

#include <iterator>

namespace engine {

TextTextureCache::~TextTextureCache() { clear(); }

// The map entry goes last, because `label` refers into it and the totals and the owner scan still
// need it.
void TextTextureCache::erase(Labels::iterator it) {
  Label& label = it->second;
  for (Line& line : label.lines)
    if (line.texture) SDL_DestroyTexture(line.texture);
  bytes_ -= label.bytes;
  if (label.replaced) --replacedCount_;
  // An owner that still points here has not drawn since; it forgets the label.
  std::erase_if(owners_, [&label](const auto& entry) { return entry.second == &label; });
  labels_.erase(it);
}

void TextTextureCache::clear() {
  for (auto& [key, label] : labels_)
    for (Line& line : label.lines)
      if (line.texture) SDL_DestroyTexture(line.texture);
  labels_.clear();
  owners_.clear();
  bytes_ = 0;
  replacedCount_ = 0;
}

const TextTextureCache::Label& TextTextureCache::get(const FontSystem& fonts, std::string_view text, FontId font,
                                                     int pixelSize, int wrapWidth, std::uintptr_t owner) {
  const TextKeyView key{text, fonts.resolve(font), pixelSize, wrapWidth};
  auto it = labels_.find(key);
  if (it == labels_.end()) {
    const TextLayout& layout = fonts.layout(text, key.font, pixelSize, wrapWidth);
    Label label;
    label.width = layout.width;
    label.height = layout.height;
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
          // Four bytes a pixel: a line of 100 by 20 counts 8000. A line whose texture could not be
          // made counts nothing.
          label.bytes += static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height) * 4;
        }
      }
      label.lines.push_back(line);
    }
    surfaces_.clear();
    bytes_ += label.bytes;
    it = labels_.emplace(TextKey(key), std::move(label)).first;
  }
  Label& label = it->second;
  label.lastUse = clock_;
  if (label.replaced) {
    label.replaced = false;
    --replacedCount_;
  }
  if (owner != 0) {
    // The raw pointer holds because unordered_map does not move its elements when it grows.
    auto [at, first] = owners_.try_emplace(owner, &label);
    if (!first && at->second != &label) {
      Label* previous = at->second;
      at->second = &label;
      // A label already drawn in this frame, perhaps for another owner, is still in use and is not
      // marked.
      if (!previous->replaced && previous->lastUse != clock_) {
        previous->replaced = true;
        ++replacedCount_;
      }
    }
  }
  return label;
}

void TextTextureCache::newFrame() {
  ++clock_;
  // Texts their owners have moved on from, not drawn in the last frame: freed now.
  if (replacedCount_ > 0) {
    for (auto it = labels_.begin(); it != labels_.end();) {
      auto next = std::next(it);
      // The clock has just advanced: at clock 10 a label stamped 9 was drawn in the last frame and
      // stays, one stamped 8 goes.
      if (it->second.replaced && it->second.lastUse < clock_ - 1) erase(it);
      it = next;
    }
  }
  // Past the budget, the least recently drawn of those not drawn in the last frame go first.
  std::size_t idle = 0;
  if (bytes_ > idleByteBudget_) {
    for (const auto& [key, label] : labels_)
      if (label.lastUse < clock_ - 1) idle += label.bytes;
  }
  while (idle > idleByteBudget_) {
    auto oldest = labels_.end();
    for (auto it = labels_.begin(); it != labels_.end(); ++it)
      if (it->second.lastUse < clock_ - 1 && (oldest == labels_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == labels_.end()) break;
    idle -= oldest->second.bytes;
    erase(oldest);
  }
  // Every half second, the labels not drawn for a few seconds.
  if (clock_ % 30 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    auto next = std::next(it);
    // Checked only at multiples of 30: a label last drawn at 20 is kept at 180 and 200 frames old
    // is not needed; it goes at 210, when its age of 190 passes 180.
    if (clock_ - it->second.lastUse > kKeepFrames) erase(it);
    it = next;
  }
}

}  // namespace engine
