#pragma once
// Where the font of each family is on this system. The fonts come from Debian's packages
// fonts-dejavu-core (Latin, Polish and Cyrillic) and fonts-ipafont-gothic (Japanese).

#include <filesystem>

#include "text/language.h"

namespace text {

/// The font file of a family. Throws std::runtime_error naming the missing file and the package
/// that brings it when none of the known places has it.
std::filesystem::path fontFile(FontFamily family);

}  // namespace text
