#include "engine/store_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

std::filesystem::path storeFolder(const std::optional<std::filesystem::path>& dataDir) {
  if (dataDir) {
    std::filesystem::create_directories(*dataDir);
    return *dataDir;
  }
  const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("TankWaves", "tankwaves"), &SDL_free);
  if (!pref) throw std::runtime_error(std::string("no user data folder for the store: ") + SDL_GetError());
  // SDL ends the path with a separator and has already created the folder.
  std::filesystem::path folder(pref.get());
  if (!folder.has_filename()) folder = folder.parent_path();
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace engine
