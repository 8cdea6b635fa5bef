#pragma once
// The fonts text is drawn with. A font file is registered once under a FontId; SDL_ttf opens it
// at each pixel size on first use and keeps it open. Text is laid out into lines here, and both
// measuring and drawing use that one layout, so a label is drawn exactly at its measured size.
// Works without a window or a video driver: SDL_ttf only needs FreeType.
//
//   FontSystem fonts;
//   FontId latin = fonts.addFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
//   engine.setTextMeasure(&fonts);
//   Vec2 size = fonts.measure("PLAY", latin, 32);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/ui/text_key.h"

struct SDL_Surface;
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for TTF_Font

namespace engine {

/// One line of a laid-out text: a piece of the text and where it sits in the text's box.
struct TextLine {
  std::uint32_t begin = 0;   // first byte in the text
  std::uint32_t length = 0;  // bytes
  int width = 0;             // pixels
  int y = 0;                 // top of the line, from the top of the box
};

/// A text broken into lines at '\n' and, with a wrap width, at spaces. `width` is the widest
/// line; `height` runs from the top of the first line to the bottom of the last.
struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;
  int height = 0;
  int lineHeight = 0;  // height of one line's picture
};

class FontSystem final : public TextMeasure {
 public:
  /// Frames a cached layout survives without being asked for.
  static constexpr long long kKeepFrames = 180;

  FontSystem();
  ~FontSystem() override;
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  /// Registers a font file and returns its id (ids count from 0 in the order of registration;
  /// the same file again gives the same id). The file is read when the font is first used.
  /// Throws std::runtime_error naming the file when it does not exist.
  FontId addFont(const std::filesystem::path& file);
  int fontCount() const { return static_cast<int>(faces_.size()); }
  /// The font a command's FontId draws with: itself when registered, otherwise the first
  /// font (kNoFont included); kNoFont when there is no font at all.
  FontId resolve(FontId font) const;

  /// The whole pixel size a command's fontSize is drawn at; below 1 draws nothing.
  static int pixelSize(float fontSize);
  /// The whole wrap width in pixels a wrap width (or a wrapped command's dest width) lays out
  /// at; 0 (no wrapping) below 1.
  static int wrapPixels(float wrapWidth);

  Vec2 measure(const std::string& text, FontId font, float fontSize, float wrapWidth = 0) const override;

  /// The lines of `text` (wrapWidth 0: no wrapping). Cached by (text, font, size, wrap width);
  /// the reference stays valid until the next newFrame() or layout() call.
  const TextLayout& layout(std::string_view text, FontId font, int pixelSize, int wrapWidth) const;

  /// Draws every line of a laid-out text in white on transparent (tinted when drawn), one
  /// surface per line, null for an empty line. The caller frees the surfaces. Counts one
  /// rasterisation per call.
  void rasterise(std::string_view text, const TextLayout& layout, FontId font, int pixelSize,
                 std::vector<SDL_Surface*>& out) const;
  /// Texts rasterised since the font system was made: the text cache is judged by it.
  long long rasterisations() const { return rasterisations_; }

  /// Where font files arrive after the start (the browser fetches a large one only when it is
  /// first needed): `fetch` is asked when a face's file is empty or missing at its first use.
  /// True means the file is on its way: no error is logged, the face draws nothing meanwhile
  /// and is read again after faceArrived(). Without it (the default) such a face logs one error.
  void setFetchOnDemand(std::function<bool(const std::filesystem::path&)> fetch);
  /// A pending face's file is there now: forgets the failed opens and every cached layout, so
  /// the next layout reads the file. A renderer must drop its text textures too.
  void faceArrived();

  /// Advances the cache clock; layouts not asked for during kKeepFrames frames are dropped.
  void newFrame();
  std::size_t cachedLayouts() const { return layouts_.size(); }

 private:
  struct Face {
    std::filesystem::path file;
    std::vector<unsigned char> bytes;  // read on first use; fonts at every size read from it
  };
  struct CachedLayout {
    TextLayout layout;
    long long lastUse = 0;
  };

  _TTF_Font* font(FontId id, int pixelSize) const;
  int lineWidth(_TTF_Font* font, std::string_view text) const;
  void breakParagraph(_TTF_Font* font, std::string_view text, std::uint32_t offset, int wrapWidth,
                      TextLayout& out) const;

  mutable std::vector<Face> faces_;
  mutable std::unordered_map<std::uint64_t, _TTF_Font*> open_;  // (font, size) -> font
  mutable std::unordered_map<TextKey, CachedLayout, TextKeyHash, TextKeyEqual> layouts_;
  mutable std::string scratch_;  // a NUL-terminated copy of the piece being measured
  mutable long long rasterisations_ = 0;
  std::function<bool(const std::filesystem::path&)> fetchOnDemand_;
  long long clock_ = 0;
};

}  // namespace engine
