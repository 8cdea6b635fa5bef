/*
 * Opens font files through SDL_ttf, breaks text into lines and renders each line to a surface.
 * measure() takes its size from layout(), which resolves the font id, gets the font at that pixel
 * size and caches the lines it breaks; rasterise() then draws the lines of a layout it is given.
 * The caches and the scratch string are changed from const methods without a lock, so a FontSystem
 * is to be used by one thread at a time.
 */
#include "engine/platform/fonts.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/log.h"
#include "engine/platform/ttf_library.h"

namespace engine {

namespace {

constexpr std::size_t kMaxCachedLayouts = 4096;  // a guard for runs that never call newFrame()

std::uint64_t openKey(FontId font, int pixelSize) {
  // Going through 32-bit unsigned keeps a negative value from spreading its sign over the other
  // half. Font 2 at size 32 gives 0x0000000200000020.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(font)) << 32) | static_cast<std::uint32_t>(pixelSize);
}

}  // namespace

FontSystem::FontSystem() {
  const TtfLibrary& ttf = ttfLibrary();
  if (!ttf.missing.empty()) throw std::runtime_error(ttf.missing);
  if (ttf.init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontSystem::~FontSystem() {
  const TtfLibrary& ttf = ttfLibrary();
  // Fonts are closed before quit() shuts SDL_ttf down, and before faces_ releases the bytes they
  // read from.
  for (auto& [key, font] : open_) ttf.closeFont(font);
  open_.clear();
  ttf.quit();
}

FontId FontSystem::addFont(const std::filesystem::path& file) {
  // Paths are compared as written, so two spellings of one file get two ids.
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].file == file) return static_cast<FontId>(i);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw std::runtime_error("font file not found: " + file.string());
  faces_.push_back(Face{file, {}});
  return static_cast<FontId>(faces_.size() - 1);
}

FontId FontSystem::resolve(FontId font) const {
  if (font >= 0 && font < fontCount()) return font;
  return faces_.empty() ? kNoFont : 0;
}

int FontSystem::pixelSize(float fontSize) {
  // Written as a negation so that NaN gives 0 too.
  if (!(fontSize >= 1)) return 0;
  return static_cast<int>(std::lround(fontSize));
}

// Rounded down, so a line never gets wider than the box: 99.9 lays out at 99.
int FontSystem::wrapPixels(float wrapWidth) { return wrapWidth >= 1 ? static_cast<int>(std::floor(wrapWidth)) : 0; }

_TTF_Font* FontSystem::font(FontId id, int pixelSize) const {
  // Resolved before the key is made, so unregistered ids share the first font's entry. A null
  // found under the key is an answer too: that open failed or is pending.
  id = resolve(id);
  if (id == kNoFont || pixelSize < 1) return nullptr;
  auto key = openKey(id, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;

  Face& face = faces_[static_cast<std::size_t>(id)];
  if (face.bytes.empty()) {
    std::ifstream in(face.file, std::ios::binary);
    face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face.bytes.empty()) {
      // Asked once per pixel size, since the key holds the size as well.
      if (fetchOnDemand_ && fetchOnDemand_(face.file)) {
        open_.emplace(key, nullptr);  // until faceArrived()
        return nullptr;
      }
      log::error("cannot read font file " + face.file.string());
      open_.emplace(key, nullptr);  // asked once, not every frame
      return nullptr;
    }
  }
  // The bytes outlive the font: faces are never removed and a moved vector keeps its buffer.
  SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  // The 1 hands rw over to SDL_ttf, which closes it; the bytes stay with the face.
  TTF_Font* opened = rw ? ttfLibrary().openFontRw(rw, 1, pixelSize) : nullptr;
  if (!opened) log::error("cannot open font " + face.file.string() + ": " + TTF_GetError());
  // A failed open is kept as null, so its error is logged once per size.
  open_.emplace(key, opened);
  return opened;
}

int FontSystem::lineWidth(_TTF_Font* font, std::string_view text) const {
  if (text.empty()) return 0;
  scratch_.assign(text);
  int w = 0, h = 0;
  if (ttfLibrary().sizeUtf8(font, scratch_.c_str(), &w, &h) != 0) return 0;
  return w;
}

void FontSystem::breakParagraph(_TTF_Font* font, std::string_view text, std::uint32_t offset, int wrapWidth,
                                TextLayout& out) const {
  // begin and end count from the paragraph; adding offset makes them count from the whole text,
  // which is how rasterise() cuts its pieces.
  auto push = [&](std::size_t begin, std::size_t end, int width) {
    out.lines.push_back(
        TextLine{offset + static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin), width, 0});
  };
  const int whole = lineWidth(font, text);
  if (wrapWidth <= 0 || whole <= wrapWidth) {
    push(0, text.size(), whole);
    return;
  }
  // Greedy: as many words as fit on each line; a word wider than the line stands alone.
  std::size_t lineStart = 0;
  // npos means this line has no word yet. The first word is then taken even when too wide, so each
  // line makes progress and the loop ends.
  std::size_t fitEnd = std::string_view::npos;
  int fitWidth = 0;
  std::size_t i = 0;
  while (true) {
    std::size_t wordEnd = i;
    while (wordEnd < text.size() && text[wordEnd] == ' ') ++wordEnd;
    while (wordEnd < text.size() && text[wordEnd] != ' ') ++wordEnd;
    // Measured from the line's start, spaces included, not summed word by word. With 10 pixels a
    // character and a wrap width of 50, "aa bb cc" accepts "aa" (20) and "aa bb" (50), refuses 80,
    // and "cc" starts the next line at byte 6.
    int w = lineWidth(font, text.substr(lineStart, wordEnd - lineStart));
    if (w <= wrapWidth || fitEnd == std::string_view::npos) {
      fitEnd = wordEnd;
      fitWidth = w;
      i = wordEnd;
      if (wordEnd >= text.size()) {
        push(lineStart, fitEnd, fitWidth);
        return;
      }
      continue;
    }
    push(lineStart, fitEnd, fitWidth);
    lineStart = fitEnd;
    while (lineStart < text.size() && text[lineStart] == ' ') ++lineStart;
    // Only spaces were left, and they get no line of their own.
    if (lineStart >= text.size()) return;
    fitEnd = std::string_view::npos;
    i = lineStart;
  }
}

const TextLayout& FontSystem::layout(std::string_view text, FontId fontId, int pixelSize, int wrapWidth) const {
  const TextKeyView key{text, resolve(fontId), pixelSize, wrapWidth};
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    it->second.lastUse = clock_;
    return it->second.layout;
  }
  // Drops everything at once, including layouts that earlier calls returned references to.
  if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();

  CachedLayout entry;
  entry.lastUse = clock_;
  TextLayout& out = entry.layout;
  // Empty text or a font that did not open gives a layout without lines and of size 0, cached like
  // the others.
  if (TTF_Font* f = text.empty() ? nullptr : font(key.font, pixelSize)) {
    std::size_t start = 0;
    while (true) {
      std::size_t end = text.find('\n', start);
      // The text "a\n" gives two lines, the second empty, because the search runs once more from
      // the end of the text.
      if (end == std::string_view::npos) end = text.size();
      breakParagraph(f, text.substr(start, end - start), static_cast<std::uint32_t>(start), wrapWidth, out);
      if (end >= text.size()) break;
      start = end + 1;
    }
    const int skip = ttfLibrary().fontLineSkip(f);
    out.lineHeight = ttfLibrary().fontHeight(f);
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
      out.lines[i].y = static_cast<int>(i) * skip;
      out.width = std::max(out.width, out.lines[i].width);
    }
    // breakParagraph() adds at least one line per call, so size() - 1 cannot wrap below zero.
    // Three lines with a skip of 20 and a line height of 18 make 2 * 20 + 18 = 58.
    out.height = static_cast<int>(out.lines.size() - 1) * skip + out.lineHeight;
  }
  return layouts_.emplace(TextKey(key), std::move(entry)).first->second.layout;
}

Vec2 FontSystem::measure(const std::string& text, FontId font, float fontSize, float wrapWidth) const {
  const TextLayout& l = layout(text, font, pixelSize(fontSize), wrapPixels(wrapWidth));
  return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

// `text` must be the one the layout was made from, as the lines hold byte positions in it. `out`
// gets one entry per line, in order.
void FontSystem::rasterise(std::string_view text, const TextLayout& layout, FontId fontId, int pixelSize,
                           std::vector<SDL_Surface*>& out) const {
  out.clear();
  ++rasterisations_;
  TTF_Font* f = font(fontId, pixelSize);
  for (const TextLine& line : layout.lines) {
    SDL_Surface* s = nullptr;
    if (f && line.length > 0) {
      scratch_.assign(text.substr(line.begin, line.length));
      s = ttfLibrary().renderUtf8Blended(f, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    }
    out.push_back(s);
  }
}

void FontSystem::setFetchOnDemand(std::function<bool(const std::filesystem::path&)> fetch) {
  fetchOnDemand_ = std::move(fetch);
}

void FontSystem::faceArrived() {
  std::erase_if(open_, [](const auto& entry) { return entry.second == nullptr; });
  // Layouts made while a font was null have no lines and would go on being served.
  layouts_.clear();
}

void FontSystem::newFrame() {
  // Looking through the cache twice a second is plenty for a few seconds of grace.
  if (++clock_ % 30 != 0) return;
  // A layout last used at frame 10 survives the check at 180 (age 170) and goes at 210 (age 200).
  std::erase_if(layouts_, [this](const auto& entry) { return clock_ - entry.second.lastUse > kKeepFrames; });
}

}  // namespace engine
