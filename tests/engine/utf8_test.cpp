// UTF-8 by characters: decoding well-formed and malformed bytes, counting, offsets, repair.
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"

namespace utf8 = engine::utf8;

TEST(Utf8, EveryMalformedByteIsOneReplacementCharacter) {
  struct Case {
    std::string bytes;
    std::size_t characters;
    std::string repaired;  // "?" stands for U+FFFD
    bool valid;
  };
  const Case cases[] = {
      {"", 0, "", true},
      {"abc", 3, "abc", true},
      {"é東😀", 3, "é東😀", true},
      {"\xEF\xBF\xBD", 1, "?", true},          // a real U+FFFD is well-formed
      {"a\x80z", 3, "a?z", false},             // stray continuation byte
      {"\xC3", 1, "?", false},                 // truncated at the end
      {"\xE6\x9D", 2, "??", false},            // truncated three-byte sequence: each byte alone
      {"\xC0\xAF", 2, "??", false},            // overlong slash
      {"\xE0\x80\xAF", 3, "???", false},       // overlong three-byte form
      {"\xED\xA0\x80", 3, "???", false},       // a surrogate
      {"\xF4\x90\x80\x80", 4, "????", false},  // above U+10FFFF
      {"\xFF"
       "b",
       2, "?b", false},
      {"\xE6"
       "x\x9D",
       3, "?x?", false},  // a sequence broken by an ASCII byte
  };
  for (const Case& c : cases) {
    std::string expected;
    for (char ch : c.repaired) expected += ch == '?' ? std::string("\xEF\xBF\xBD") : std::string(1, ch);
    EXPECT_EQ(utf8::length(c.bytes), c.characters) << c.repaired;
    EXPECT_EQ(utf8::sanitized(c.bytes), expected) << c.repaired;
    EXPECT_EQ(utf8::isValid(c.bytes), c.valid) << c.repaired;
    EXPECT_TRUE(utf8::isValid(utf8::sanitized(c.bytes)));
  }
}

TEST(Utf8, OffsetsAndEncodingWalkWholeCharacters) {
  const std::string text = "aé東😀";  // 1 + 2 + 3 + 4 bytes
  const std::size_t offsets[] = {0, 1, 3, 6, 10, 10};
  for (std::size_t i = 0; i < std::size(offsets); ++i) EXPECT_EQ(utf8::offsetOf(text, i), offsets[i]) << i;
  struct Case {
    char32_t c;
    std::string bytes;
  };
  const Case cases[] = {
      {U'a', "a"}, {U'é', "é"}, {U'東', "東"}, {U'😀', "😀"}, {0xD800, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"}};
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::encode(c.c), c.bytes);
    std::size_t n = 0;
    if (c.c <= 0x10FFFF && (c.c < 0xD800 || c.c > 0xDFFF)) {
      EXPECT_EQ(utf8::decode(c.bytes, 0, n), c.c);
      EXPECT_EQ(n, c.bytes.size());
    }
  }
}
