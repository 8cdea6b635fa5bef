#pragma once
// UTF-8 text by characters (code points) rather than bytes, for text fields and anything else
// that counts or edits what a person typed.
//
// Bad input: a byte that does not start a well-formed sequence (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, anything above U+10FFFF) reads as one U+FFFD
// replacement character and consumes exactly that one byte, so every function here accepts any
// bytes, never reads past the end and always makes progress.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at byte `at` of `text` (at < text.size()) and the bytes it takes (1 to 4).
/// A malformed sequence gives kReplacement and 1.
char32_t decode(std::string_view text, std::size_t at, std::size_t& length);
/// The UTF-8 form of `c`; a surrogate or a value above U+10FFFF gives that of kReplacement.
std::string encode(char32_t c);

/// Whether `text` is well-formed UTF-8 throughout.
bool isValid(std::string_view text);
/// The number of characters, a malformed byte counting as one.
std::size_t length(std::string_view text);
/// The byte offset where character number `index` begins (text.size() at and past the end).
std::size_t offsetOf(std::string_view text, std::size_t index);
/// `text` with every malformed byte replaced by U+FFFD; well-formed text comes back unchanged.
std::string sanitized(std::string_view text);
/// Control characters (U+0000 to U+001F, U+007F to U+009F): nothing a text field shows.
bool isControl(char32_t c);

}  // namespace engine::utf8
