#pragma once
// One picture of all sixty built-in levels as they are built (kept-clear cells empty), each
// labelled with its set and number: for reviewing the level design at a glance.

#include <filesystem>
#include <string>

namespace app {

/// Writes the sheet as a PNG. Returns false with the reason in `error`.
bool writeLevelSheet(const std::filesystem::path& file, std::string& error);

}  // namespace app
