#pragma once
// A plain-text listing of the store, one entry a line, for tests and for a developer who
// wants to see what a player's store holds.

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/store.h"

namespace engine {

/// One line per entry, "KEY\tKIND\tVALUE\n", sorted by key in byte order (the input may
/// come in any order). KIND is "int", "float" or "string"; a float is written in the
/// shortest form that reads back as the same float ("1", "0.5", "0.1", "1e+10", "-0",
/// "inf", "nan"); keys and strings go through `escapeDumpText`.
std::string formatStoreDump(const std::vector<StoreEntry>& entries);

/// `text` with backslash, tab, newline and NUL written as "\\", "\t", "\n" and "\0",
/// and every byte that is not part of well-formed UTF-8 as "\xNN"
/// (upper-case hex), so that it fits in one field of a tab-separated line and a dump is
/// always valid UTF-8, one line per row. Shared by every text dump of the engine.
std::string escapeDumpText(std::string_view text);

/// Outside input quoted in a message: escaped as above, and every other control character (the
/// C0 controls, DEL, the C1 controls) as the "\xNN" of its bytes, so no terminal escape gets
/// through; at most 200 bytes of the escaped form (never half a character or half an escape),
/// with "... (N bytes)" after it when cut, so a huge input can't flood a log.
std::string excerptForMessage(std::string_view text);

}  // namespace engine
