/*
 * Converts between UTF-8 bytes and code points, holding no state between calls. The functions that
 * walk a text step through it with decode, advancing by the byte count it reports, so they agree
 * on where characters begin.
 */
#include "engine/utf8.h"

namespace engine::utf8 {

char32_t decode(std::string_view text, std::size_t at, std::size_t& length) {
  // Set before any check, so each early return consumes one byte and the caller's loop moves on.
  length = 1;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return first;
  std::size_t need = 0;
  char32_t c = 0, least = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    need = 1, c = first & 0x1F, least = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    need = 2, c = first & 0x0F, least = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    need = 3, c = first & 0x07, least = 0x10000;
  } else {
    return kReplacement;  // a continuation byte, an overlong lead (C0, C1) or F5 and above
  }
  // The lead byte counts too: with need 2 and two bytes left, the sequence is cut short.
  if (text.size() - at <= need) return kReplacement;
  for (std::size_t i = 1; i <= need; ++i) {
    const unsigned char b = byte(at + i);
    if ((b & 0xC0) != 0x80) return kReplacement;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (b & 0x3F);
  }
  // Catches what the lead byte alone can't: E0 80 80 gives 0, below 0x800, so it is overlong.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  length = need + 1;
  return c;
}

std::string encode(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool isValid(std::string_view text) {
  // A U+FFFD really present in the text decodes to the same value as an error; its three bytes
  // tell them apart.
  for (std::size_t at = 0, n = 0; at < text.size(); at += n)
    if (decode(text, at, n) == kReplacement && text.substr(at, 3) != "\xEF\xBF\xBD") return false;
  return true;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0, n = 0; at < text.size(); at += n, ++count) decode(text, at, n);
  return count;
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
  std::size_t at = 0, n = 0;
  // In "é" followed by "a", index 1 gives offset 2.
  for (; at < text.size() && index > 0; at += n, --index) decode(text, at, n);
  return at;
}

std::string sanitized(std::string_view text) {
  if (isValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t at = 0, n = 0; at < text.size(); at += n) {
    char32_t c = decode(text, at, n);
    // A genuine U+FFFD also comes here and is written back as the same three bytes.
    if (c == kReplacement)
      out += encode(kReplacement);
    else
      out.append(text.substr(at, n));
  }
  return out;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace engine::utf8
