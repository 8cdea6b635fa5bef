/*
 * Packing finds repeats through hashes of three-byte sequences: `head` holds the newest position
 * for a hash, and `previous` links each position to an older one with the same hash. Bytes without
 * a long enough match gather in a pending literal run, which is flushed before the next copy and
 * at the end. Unpacking replays the tokens against its own output and checks each length and
 * distance before using it.
 */
#include "online/byte_packing.h"

#include <array>
#include <cstdint>
#include <vector>

namespace online {

namespace {

constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 130;
constexpr std::size_t kMaxLiterals = 128;
// A distance of 2^20 needs 21 bits, which is three varint bytes, so what pack() writes stays
// within the four that unpack() accepts.
constexpr std::size_t kWindow = 1u << 20;  // how far back the packer looks
constexpr std::size_t kMaxDistanceBytes = 4;
constexpr int kHashBits = 15;
constexpr int kChainSteps = 32;  // candidates tried per position

// Reads three bytes, so i + 2 must lie inside `s`. Different sequences can share a hash, which is
// why pack() still compares the bytes themselves.
std::uint32_t hashAt(std::string_view s, std::size_t i) {
  const std::uint32_t v = static_cast<std::uint8_t>(s[i]) | static_cast<std::uint8_t>(s[i + 1]) << 8 |
                          static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[i + 2])) << 16;
  return (v * 2654435761u) >> (32 - kHashBits);
}

// Writes seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02.
void putVarint(std::string& out, std::size_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

}  // namespace

std::string pack(std::string_view in) {
  std::string out;
  std::vector<std::int64_t> head(std::size_t{1} << kHashBits, -1);
  std::vector<std::int64_t> previous(in.size(), -1);
  std::size_t literalStart = 0;
  auto flushLiterals = [&](std::size_t end) {
    while (literalStart < end) {
      const std::size_t n = end - literalStart < kMaxLiterals ? end - literalStart : kMaxLiterals;
      out += static_cast<char>(n - 1);
      out.append(in.substr(literalStart, n));
      literalStart += n;
    }
  };
  auto insert = [&](std::size_t i) {
    if (i + kMinMatch > in.size()) return;
    const std::uint32_t h = hashAt(in, i);
    previous[i] = head[h];
    head[h] = static_cast<std::int64_t>(i);
  };
  std::size_t i = 0;
  while (i < in.size()) {
    std::size_t bestLength = 0, bestDistance = 0;
    if (i + kMinMatch <= in.size()) {
      std::int64_t candidate = head[hashAt(in, i)];
      for (int step = 0; step < kChainSteps && candidate >= 0; ++step) {
        const auto from = static_cast<std::size_t>(candidate);
        // Positions along a chain only get older, so once one is out of reach the rest are too.
        if (i - from > kWindow) break;
        std::size_t length = 0;
        // The comparison may run past i, which yields overlapping copies: in "aaaaaa", position 1
        // matches position 0 for 5 bytes at distance 1.
        const std::size_t most = in.size() - i < kMaxMatch ? in.size() - i : kMaxMatch;
        while (length < most && in[from + length] == in[i + length]) ++length;
        // Being strict keeps the nearest of equally long matches, whose distance never takes more
        // varint bytes.
        if (length > bestLength) {
          bestLength = length;
          bestDistance = i - from;
        }
        if (length == most) break;
        candidate = previous[from];
      }
    }
    if (bestLength >= kMinMatch) {
      flushLiterals(i);
      out += static_cast<char>(0x80 | (bestLength - kMinMatch));
      putVarint(out, bestDistance);
      // Positions inside the copy are indexed as well, so later matches can start in the middle of
      // it.
      for (std::size_t k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
      literalStart = i;
    } else {
      insert(i);
      ++i;
    }
  }
  flushLiterals(in.size());
  return out;
}

std::variant<std::string, UnpackError> unpack(std::string_view packed, std::size_t limit) {
  std::string out;
  std::size_t at = 0;
  while (at < packed.size()) {
    const std::size_t token = at;
    const auto c = static_cast<std::uint8_t>(packed[at++]);
    if (c < 0x80) {
      const std::size_t n = std::size_t{c} + 1;
      // Comparing with the bytes left, rather than adding n to `at`, cannot overflow.
      if (packed.size() - at < n) return UnpackError{token, "literal bytes cut short"};
      if (out.size() + n > limit) return UnpackError{token, "unpacks to more than the limit"};
      out.append(packed.substr(at, n));
      at += n;
      continue;
    }
    std::size_t distance = 0;
    for (std::size_t k = 0;; ++k) {
      if (at >= packed.size()) return UnpackError{token, "copy distance cut short"};
      if (k == kMaxDistanceBytes) return UnpackError{token, "copy distance too long"};
      const auto b = static_cast<std::uint8_t>(packed[at++]);
      // A zero byte after the first adds nothing to the value, so 5 written as 0x85 0x00 is
      // refused.
      if (k > 0 && b == 0) return UnpackError{token, "copy distance not in its shortest form"};
      distance |= std::size_t{b & 0x7Fu} << (7 * k);
      if (!(b & 0x80)) break;
    }
    if (distance == 0 || distance > out.size()) return UnpackError{token, "copy from before the start"};
    const std::size_t length = (c & 0x7Fu) + kMinMatch;
    if (out.size() + length > limit) return UnpackError{token, "unpacks to more than the limit"};
    const std::size_t from = out.size() - distance;
    for (std::size_t k = 0; k < length; ++k) out += out[from + k];  // byte by byte: copies may overlap
  }
  return out;
}

}  // namespace online
