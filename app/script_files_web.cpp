/*
 * Resolves the wanted file, the script folder and the store's folder to paths free of links and
 * dots, then compares them; `file` is rewritten only when the target passes both tests, and a
 * refusal leaves it as it was.
 */
#include "script_files.h"

#include <algorithm>
#include <system_error>

namespace app {
namespace {

// The path with every ".", ".." and symbolic link resolved (as far as it exists).
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path out = std::filesystem::weakly_canonical(path, error);
  return error ? path.lexically_normal() : out;
}

bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // Whole path parts are compared, so "/script-files2/a" is not inside "/script-files". A folder
  // counts as inside itself, hence the separate equality test below.
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

std::string placeBrowserScriptFile(std::string& file, const std::filesystem::path& storeFolder) {
  std::error_code error;
  std::filesystem::create_directories(kScriptFileFolder, error);
  const std::filesystem::path folder = resolved(kScriptFileFolder);
  const std::filesystem::path target = resolved(folder / file);  // an absolute file stands alone
  const std::filesystem::path store = resolved(std::filesystem::absolute(storeFolder, error));
  if (inside(target, store))
    return "it is in the store's folder " + store.string() + ", which a script may not write to";
  if (!inside(target, folder) || target == folder)
    return "in the browser a script writes its files in " + folder.string() + " only";
  file = target.string();
  return "";
}

}  // namespace app
