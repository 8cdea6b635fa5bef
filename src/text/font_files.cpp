#include "text/font_files.h"

#include <array>
#include <stdexcept>
#include <string>

namespace text {

namespace {

struct FontPlaces {
  const char* package;
  std::array<const char*, 3> paths;
};

// DejaVu Sans Bold reads well at every size on the dark screens and covers Polish and Cyrillic;
// the two families share the face but keep their own font, so either can change alone.
constexpr FontPlaces kDejaVu{
    "fonts-dejavu-core",
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
     "/usr/local/share/fonts/DejaVuSans-Bold.ttf"}};
constexpr FontPlaces kIpaGothic{
    "fonts-ipafont-gothic",
    {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
     "/usr/local/share/fonts/ipag.ttf"}};

}  // namespace

std::filesystem::path fontFile(FontFamily family) {
  const FontPlaces& places = family == FontFamily::Japanese ? kIpaGothic : kDejaVu;
  for (const char* path : places.paths)
    if (std::filesystem::exists(path)) return path;
  throw std::runtime_error(std::string("missing font file ") + places.paths[0] + " (install the Debian package " +
                           places.package + ")");
}

}  // namespace text
