#pragma once
// Who a leaderboard run belongs to, without accounts: a random 128-bit player token made from the
// system's entropy on the first submission and kept in the store; a nonce per battle (from the
// server at the battle's start when online, from the system's entropy when not); the battle's
// seed, a hash of the two, so a log replays only under the token and nonce it was played with.
// The server keeps only the hash of a token.
//
// Tokens and nonces are 32 lower-case hexadecimal digits. Display names are 1 to 16 characters of
// UTF-8 after trimming spaces at both ends, with no control character (C0, DEL, C1), no line or
// paragraph separator and no bidirectional embedding, override or isolate character.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace online {

/// 128 bits from the system's entropy (getrandom; in the browser crypto.getRandomValues), as 32 hex digits. Throws
/// std::runtime_error when the system gives none. Never the game's seeded generator.
std::string freshToken();
/// True for 32 lower-case hex digits.
bool isTokenText(std::string_view text);
/// The seed of the battle played with `nonce` by the player of `token`.
std::uint64_t battleSeed(std::string_view token, std::string_view nonce);
/// The name as it is kept and shown (trimmed), or nullopt when it breaks the rules above.
std::optional<std::string> displayName(std::string_view typed);

inline constexpr std::size_t kMaxNameCharacters = 16;

}  // namespace online
