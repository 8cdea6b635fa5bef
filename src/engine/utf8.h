#pragma once
// UTF-8 one code point at a time, for text that comes from outside (web pages, typed text).
// Decoding is lenient the way text readers are: a malformed sequence, an overlong form, a
// surrogate or a value past U+10FFFF reads as one U+FFFD and decoding goes on after its first
// byte, so any bytes decode to some text and never to more code points than bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The code point at `text[at]`, moving `at` past it. `at` must be below text.size().
char32_t decodeNext(std::string_view text, std::size_t& at);
/// Appends the UTF-8 form of `codePoint` (U+FFFD for anything that is not a scalar value).
void append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
