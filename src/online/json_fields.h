#pragma once
// The little JSON the game itself writes and reads with the leaderboard server, without a JSON
// library in the game: strings written escaped, and the fields of a server answer read from the
// top level of its object. Reading walks the whole text as JSON (strings with their escapes,
// nested objects and arrays skipped) and fails (nullopt) on anything that is not well-formed
// there, on a field of another type, and on a missing field.

#include <optional>
#include <string>
#include <string_view>

namespace online {

/// `text` as a JSON string, quotes included; bytes below 0x20, quotes and backslashes escaped.
std::string jsonQuoted(std::string_view text);
/// The string field `key` of the object in `json` (\uXXXX escapes of the basic plane decoded).
std::optional<std::string> jsonString(std::string_view json, std::string_view key);
/// The whole-number field `key` of the object in `json`.
std::optional<long long> jsonInteger(std::string_view json, std::string_view key);
/// The text of the first value in the array field `key` of the object in `json` (an entry of a
/// board, to read its fields in turn); nullopt for an empty array too.
std::optional<std::string> jsonFirstInArray(std::string_view json, std::string_view key);

}  // namespace online
