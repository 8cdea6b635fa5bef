#pragma once
// SHA-256 of a byte string (FIPS 180-4), for the leaderboard's player tokens: the server keeps
// only the hash of a token, and a battle's seed is drawn from the hash of its token and nonce.
// Pure, the same on every build.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace online {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view bytes);
/// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace online
