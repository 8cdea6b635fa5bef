#pragma once
// Moving a damaged file out of the way without deleting anything, so that a fresh file can
// take its place and the old bytes stay available for a look later.

#include <chrono>
#include <filesystem>

namespace engine {

/// Renames `file` to "<name>.corrupt-YYYYMMDD-HHMMSS" in the same folder (`when` in local
/// time); when that name, or one of its side-file names, is taken, "-2", "-3", ... is
/// appended. SQLite side files next to it ("<name>-wal", "<name>-shm", "<name>-journal")
/// move along to "<new name>-wal" and so on, so the moved file still opens with them.
/// Nothing is deleted. Returns the new path of `file`. When `file` itself is missing, only
/// its side files move (to the names they would have had next to it).
/// Throws std::filesystem::filesystem_error when a rename fails.
std::filesystem::path moveCorruptFileAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point when);

/// Moves only the side file "<file><suffix>" (suffix "-wal", "-shm" or "-journal") to the
/// free name that `moveCorruptFileAside` would give it, leaving `file` in place. Returns the
/// side file's new path. Throws std::filesystem::filesystem_error when the rename fails.
std::filesystem::path moveSideFileAside(const std::filesystem::path& file, const char* suffix,
                                        std::chrono::system_clock::time_point when);

/// Whether any of the SQLite side files of `file` exists.
bool hasSideFiles(const std::filesystem::path& file);

}  // namespace engine
