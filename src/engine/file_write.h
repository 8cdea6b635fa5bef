#pragma once
// Writing a file the game produces (pictures, dumps, recorded input) whole or not at all,
// with every failure reported: a full disk, an I/O error, a file that can't take writes.
//
// A regular file (or a new one) is written to a temporary file in the same folder, synced,
// checked and renamed over the target, so a failed write leaves any old file as it was and
// no half file behind. A target that exists and is not a regular file (a terminal, a pipe,
// /dev/null, /dev/full) is written in place. A symbolic link is followed: its target is
// replaced, the link stays.
//
// A name of one of the process's own descriptors (/dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N, or a link to one) is written through that descriptor, whatever it has open:
// at its offset, never truncated, renamed over or closed, so "--record /dev/stdout >> log"
// appends to the log and ">" keeps what the shell truncated.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` to `file`. Returns "" on success, else one line saying why (the file's
/// name and the system's reason). A new file gets mode 0666 less the umask; a replaced one
/// keeps its mode.
std::string writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
