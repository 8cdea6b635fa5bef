#pragma once
// Where the files of an input script's steps (screenshot, dump-*) go in the browser. A script
// from the page's own site may be played by a link, so it must not reach the store: every file
// it writes goes to a folder of its own, kScriptFileFolder, which never holds the store.

#include <filesystem>
#include <string>

namespace app {

inline constexpr const char* kScriptFileFolder = "/script-files";

/// Places `file` (relative: inside kScriptFileFolder) and returns an empty text, or returns why
/// it may not be written: it is in `storeFolder`, or outside kScriptFileFolder.
std::string placeBrowserScriptFile(std::string& file, const std::filesystem::path& storeFolder);

}  // namespace app
