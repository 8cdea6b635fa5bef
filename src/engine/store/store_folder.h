#pragma once
// Where the store file lives: the user's data folder for the game, or a folder given on
// the command line.

#include <filesystem>
#include <optional>

namespace engine {

/// Name of the store file inside `storeFolder`.
inline constexpr const char* kStoreFileName = "store.sqlite3";

/// `dataDir` when given, else SDL's preference folder for the game
/// (SDL_GetPrefPath("TankWaves", "tankwaves")); created when missing, parents included,
/// each of mode 0700 whatever the umask (a folder that exists keeps its mode). An
/// XDG_DATA_HOME that is empty or relative is ignored, as the XDG rules say (one warning line):
/// the folder is then under ~/.local/share. May run before SDL_Init. Throws
/// std::runtime_error with one line when there is no preference folder or a folder can't be
/// created.
std::filesystem::path storeFolder(const std::optional<std::filesystem::path>& dataDir);

}  // namespace engine
