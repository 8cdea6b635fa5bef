#include "engine/store/store_folder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Creates `folder` and its missing parents, each readable by the owner only whatever the
// umask. A folder that already exists keeps its mode: it is not the game's.
void createPrivateFolders(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  const fs::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder) createPrivateFolders(parent);
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (errno == EEXIST && fs::is_directory(folder, ec)) return;
    throw fs::filesystem_error("cannot create the folder", folder, std::error_code(errno, std::system_category()));
  }
  if (::chmod(folder.c_str(), 0700) != 0) {
    throw fs::filesystem_error("cannot make the folder private", folder,
                               std::error_code(errno, std::system_category()));
  }
}

}  // namespace

fs::path storeFolder(const std::optional<fs::path>& dataDir) {
  if (dataDir) {
    createPrivateFolders(*dataDir);
    return *dataDir;
  }
  // SDL creates the folders it needs with mode 0700; under umask 077 they keep exactly that.
  const mode_t umask = ::umask(0077);
  const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("TankWaves", "tankwaves"), &SDL_free);
  ::umask(umask);
  if (!pref) throw std::runtime_error(std::string("no user data folder for the store: ") + SDL_GetError());
  // SDL ends the path with a separator and has already created the folder.
  fs::path folder(pref.get());
  if (!folder.has_filename()) folder = folder.parent_path();
  createPrivateFolders(folder);
  return folder;
}

}  // namespace engine
