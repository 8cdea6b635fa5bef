/*
 * Composes a small picture of a built-in level on the CPU and caches it by name. levelPreview
 * looks the name up first and only on a miss has levelPreviewImage resolve the level's grid, paint
 * a floor and shrink each cell's tile picture onto it, the base last. The tile pictures must
 * already be in the image library, since a tile that is not found leaves bare floor.
 */
#include "scenes/level_preview.h"

#include <algorithm>

#include "engine/platform/image_library.h"
#include "levels/builtin_levels.h"
#include "levels/level_grid.h"
#include "scenes/battle_places.h"
#include "scenes/tile_looks.h"

namespace scenes {

namespace {

// The first frame of picture `name`, or an empty image.
const engine::Image* picture(const engine::ImageLibrary& images, std::string_view name) {
  const engine::ImageId id = images.find(name);
  if (id == engine::kNoImage || images.clip(id).frames.empty()) return nullptr;
  return &images.clip(id).frames.front();
}

// `source` shrunk into the cell at (x, y) of `target`, each pixel the mean of the source pixels
// whose centres fall in it, laid over what is there by their alpha.
void drawShrunk(engine::Image& target, const engine::Image& source, int x, int y) {
  const int n = kPreviewCell;
  for (int py = 0; py < n; ++py)
    for (int px = 0; px < n; ++px) {
      // At least one source pixel is read per target pixel, even when the source is narrower than
      // the cell. A 16-pixel width gives the columns 0-2, 3-5, 6-8, 9-11 and 12-15.
      const int x0 = px * source.width / n, x1 = std::max(x0 + 1, (px + 1) * source.width / n);
      const int y0 = py * source.height / n, y1 = std::max(y0 + 1, (py + 1) * source.height / n);
      long r = 0, g = 0, b = 0, a = 0, count = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const engine::Rgba p = source.at(sx, sy);
          const long alphaHere = p.a;
          // Weighting by alpha keeps the colour of transparent pixels out of the mean.
          r += p.r * alphaHere;
          g += p.g * alphaHere;
          b += p.b * alphaHere;
          a += alphaHere;
          ++count;
        }
      // Nothing visible here: keep what is below, and avoid dividing by a zero weight in mix.
      if (a == 0) continue;
      engine::Rgba& out = target.at(x + px, y + py);
      // With 3 of 9 pixels opaque this is 765 / 9 = 85, so red 240 over 24 gives 96.
      const long alpha = a / count;  // 0..255
      auto mix = [alpha](std::uint8_t under, long sum, long weight) {
        return static_cast<std::uint8_t>((under * (255 - alpha) + (sum / weight) * alpha) / 255);
      };
      out = {mix(out.r, r, a), mix(out.g, g, a), mix(out.b, b, a), 255};
    }
}

// Centres lie two units apart with y pointing up: y = 12 is row 0, y = -12 row 12.
int rowOf(levels::CellCentre c) { return (12 - c.y) / 2; }
int columnOf(levels::CellCentre c) { return (c.x + 12) / 2; }

const char* setName(state::BuiltinSet set) { return set == state::BuiltinSet::Classic ? "classic" : "new"; }

}  // namespace

engine::Image levelPreviewImage(const engine::ImageLibrary& images, state::BuiltinSet set, int level) {
  const std::optional<levels::LevelGrid> grid = levels::resolvedLevel(set, level);
  if (!grid) return {};
  engine::Image image(levels::kGridColumns * kPreviewCell, levels::kGridRows * kPreviewCell);
  for (engine::Rgba& p : image.pixels) p = {24, 24, 34, 255};  // the field's floor
  for (int r = 0; r < levels::kGridRows; ++r)
    for (int c = 0; c < levels::kGridColumns; ++c) {
      // Kept-clear cells count as code 0, whatever the grid holds there.
      const int code = levels::isKeptClearCell(r, c) ? 0 : (*grid)[r][c];
      if (const engine::Image* tile = picture(images, tilePicture(code)))
        drawShrunk(image, *tile, c * kPreviewCell, r * kPreviewCell);
    }
  if (const engine::Image* base = picture(images, "base"))
    drawShrunk(image, *base, columnOf(kPlaces.base) * kPreviewCell, rowOf(kPlaces.base) * kPreviewCell);
  return image;
}

std::string levelPreview(engine::ImageLibrary& images, state::BuiltinSet set, int level) {
  std::string name = std::string("preview.") + setName(set) + "." + std::to_string(level);
  if (images.find(name) != engine::kNoImage) return name;
  engine::ImageClip clip;
  clip.name = name;
  clip.frames.push_back(levelPreviewImage(images, set, level));
  // An empty image is not stored, so the returned name may have no picture behind it.
  if (clip.frames.front().width > 0) images.add(std::move(clip));
  return name;
}

}  // namespace scenes
