#pragma once
// A small LZ77 packing of byte strings, made for run logs: a battle's input repeats itself (a
// shot every other frame, the same step frame after frame), and a copy of what came before, which
// may overlap itself, says that in a few bytes. Own code, so the desktop, the browser and the
// server pack and unpack alike.
//
// Packed form, a sequence of tokens:
//   0x00-0x7F c, then c+1 bytes       literal bytes (1 to 128)
//   0x80-0xFF c, then a varint d      copy (c & 0x7F) + 3 bytes (3 to 130) from d bytes back,
//                                     1 <= d <= the bytes unpacked so far; may overlap
// Varints are little-endian base-128, at most 4 bytes here, without redundant zero bytes.
//
// unpack() refuses, with the offset of the token and a reason: a token cut short, a distance of 0
// or beyond the start, a varint that is too long or not minimal, and output beyond `limit`.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace online {

std::string pack(std::string_view bytes);

struct UnpackError {
  std::size_t offset = 0;
  std::string reason;
};
std::variant<std::string, UnpackError> unpack(std::string_view packed, std::size_t limit);

}  // namespace online
