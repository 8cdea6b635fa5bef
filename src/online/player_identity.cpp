/*
 * Makes random tokens, derives a battle's seed from a token and a nonce, and checks display names.
 * Random bytes come from the source the platform offers and end as hex text; the seed is cut from
 * a hash, so the same pair gives the same seed on every platform. A name is trimmed, checked as
 * UTF-8 and only then decoded one code point at a time.
 */
#include "online/player_identity.h"

#include <stdexcept>

#include "engine/utf8.h"
#include "online/sha256.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif defined(__linux__)
#include <sys/random.h>
#else
#include <random>
#endif

namespace online {

namespace {

#if defined(__EMSCRIPTEN__)
// The browser's cryptographic generator, never the game's seeded one. 1: filled.
// clang-format off
EM_JS(int, tw_crypto_random, (unsigned char* out, int n), {
  try {
    crypto.getRandomValues(HEAPU8.subarray(out, out + n));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on
#endif

void systemEntropy(unsigned char* out, std::size_t n) {
#if defined(__EMSCRIPTEN__)
  // getRandomValues throws when asked for more than 65536 bytes in one call, hence the limit.
  if (n > 65536 || !tw_crypto_random(out, static_cast<int>(n)))
    throw std::runtime_error("the browser gives no random bytes");
#elif defined(__linux__)
  std::size_t got = 0;
  // getrandom may hand over fewer bytes than asked, so the loop asks for the rest.
  while (got < n) {
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r < 0) throw std::runtime_error("the system gives no random bytes");
    got += static_cast<std::size_t>(r);
  }
#else
  std::random_device device;
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(device());
#endif
}

// The next code point of `s` at `at`, or -1 for a malformed sequence (checked before).
long codePointAt(std::string_view s, std::size_t& at) {
  const auto b = static_cast<unsigned char>(s[at]);
  // The first byte alone gives the length, which holds only for valid UTF-8. C3 A9 has length 2
  // and gives 3 << 6 | 0x29 = 0xE9.
  const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  long cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
  for (int i = 1; i < length; ++i)
    cp = cp << 6 | (static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]) & 0x3F);
  at += static_cast<std::size_t>(length);
  return cp;
}

bool forbidden(long cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F || cp == 0x061C;
}

}  // namespace

std::string freshToken() {
  unsigned char bytes[16];
  systemEntropy(bytes, sizeof bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

bool isTokenText(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::uint64_t battleSeed(std::string_view token, std::string_view nonce) {
  // A change to this text or to the byte order below changes the seeds, and recorded battles no
  // longer match theirs.
  std::string input = "tankwaves battle seed\n";
  input.append(token);
  input += '\n';
  input.append(nonce);
  const Sha256Digest d = sha256(input);
  std::uint64_t seed = 0;
  // Takes the first eight digest bytes, lowest first, so the result does not depend on the
  // machine's byte order.
  for (int i = 0; i < 8; ++i) seed |= std::uint64_t{d[static_cast<std::size_t>(i)]} << (8 * i);
  return seed;
}

std::optional<std::string> displayName(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view name = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  const std::string text(name);
  if (!engine::utf8::isValid(text)) return std::nullopt;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (forbidden(codePointAt(text, at))) return std::nullopt;
    // Code points are counted, not bytes: 16 two-byte letters take 32 bytes and still pass.
    if (++characters > kMaxNameCharacters) return std::nullopt;
  }
  return text;
}

}  // namespace online
