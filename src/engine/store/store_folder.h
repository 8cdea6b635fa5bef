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
/// each of mode 0700 whatever the umask (a folder that exists keeps its mode).
/// May run before SDL_Init. Throws std::runtime_error when SDL has no preference folder,
/// std::filesystem::filesystem_error when `dataDir` can't be created.
std::filesystem::path storeFolder(const std::optional<std::filesystem::path>& dataDir);

}  // namespace engine
