#pragma once
// Base64 (RFC 4648, with padding), the form a run log travels in inside JSON.

#include <optional>
#include <string>
#include <string_view>

namespace online {

std::string base64Encode(std::string_view bytes);
/// nullopt for anything that is not canonical base64: a length that is not a multiple of 4, a
/// character outside the alphabet, padding anywhere but at the end, or padding bits that are set.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace online
