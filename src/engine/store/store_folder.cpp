#include "engine/store/store_folder.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "engine/scripts/store_dump.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failFolder(const char* doing, const fs::path& folder, int error) {
  throw std::runtime_error(std::string(doing) + " " + excerptForMessage(folder.string()) + ": " +
                           std::system_category().message(error));
}

// Creates `folder` and its missing parents, each readable by the owner only whatever the
// umask. A folder that already exists keeps its mode: it is not the game's.
void createPrivateFolders(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  const fs::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder) createPrivateFolders(parent);
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (errno == EEXIST && fs::is_directory(folder, ec)) return;
    failFolder("cannot create the folder", folder, errno);
  }
  if (::chmod(folder.c_str(), 0700) != 0) failFolder("cannot make the folder private", folder, errno);
}

// The preference folder where SDL would put it on a desktop of the XDG rules, when
// XDG_DATA_HOME holds what those rules say to ignore: an empty or relative path, which SDL would
// take as it is ("/TankWaves", or a folder under wherever the game was started). Null when the
// variable is fine (or the platform keeps its data elsewhere) and SDL decides.
std::optional<fs::path> preferenceFolderIgnoringXdg() {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (!xdg || xdg[0] == '/') return std::nullopt;
  log::warning(std::string("store: XDG_DATA_HOME ") +
               (*xdg ? "is not an absolute path (\"" + excerptForMessage(xdg) + "\")" : "is empty") +
               "; it is ignored");
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') throw std::runtime_error("no user data folder for the store: no home folder");
  return fs::path(home) / ".local" / "share" / "TankWaves" / "tankwaves";
#else
  return std::nullopt;
#endif
}

}  // namespace

fs::path storeFolder(const std::optional<fs::path>& dataDir) {
  if (dataDir) {
    createPrivateFolders(*dataDir);
    return *dataDir;
  }
  if (auto folder = preferenceFolderIgnoringXdg()) {
    createPrivateFolders(*folder);
    return *folder;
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
