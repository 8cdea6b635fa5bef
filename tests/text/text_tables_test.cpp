/*
 * Checks the translated text tables against rules that hold across languages and against a set of
 * exact entries. Most tests walk text::kLanguages and take the English table as the reference for
 * line breaks and trailing spaces; the exact entries are looked up by language code through row().
 * Tests that look at single characters first decode the text to code points, and the last test
 * checks that decoder itself. The tests share no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"
#include "text/language_row.h"
#include "utf8_decode.h"

namespace {

using test_language::row;
using text::LanguageInfo;

std::string nameOf(const LanguageInfo& language) { return std::string(language.code); }

// Small letters of the scripts the Latin and Cyrillic tables use: ASCII,
// Latin-1, the Polish letters of Latin Extended-A, and basic Cyrillic.
bool isSmallLetter(char32_t cp) {
  if (cp >= U'a' && cp <= U'z') return true;
  // From ß to ÿ, leaving out the division sign 0xF7. As ß counts as small, a German text has to
  // write SS.
  if (cp >= 0xDF && cp <= 0xFF && cp != 0xF7) return true;
  // Small letters and capitals alternate in Latin Extended-A, so a range would catch capitals too.
  // The Polish ó is at 0xF3 in Latin-1, which the range above covers.
  for (char32_t polish : {U'ą', U'ć', U'ę', U'ł', U'ń', U'ś', U'ź', U'ż'}) {
    if (cp == polish) return true;
  }
  return cp >= 0x430 && cp <= 0x45F;
}

int lineBreaks(std::string_view s) {
  int n = 0;
  // Counting bytes is enough: in UTF-8 each byte of a multi-byte character is 0x80 or more, so
  // '\n' can't turn up inside one.
  for (char c : s) n += (c == '\n') ? 1 : 0;
  return n;
}

TEST(TextTables, EverySlotIsFilledAndTheSpacersAreOneSpace) {
  for (const LanguageInfo& language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    const text::TextTable& texts = language.texts;
    EXPECT_EQ(texts[0], " ");
    EXPECT_EQ(texts[41], " ");
    for (std::size_t i = 1; i < text::kTextCount; ++i) {
      EXPECT_FALSE(texts[i].empty()) << "index " << i;
      if (i != 41) {
        EXPECT_NE(texts[i], " ") << "index " << i;
      }
    }
  }
}

TEST(TextTables, TableOfEachLanguageNamesThatLanguage) {
  struct Case {
    std::string_view code;
    std::string_view name;
  };
  const Case cases[] = {
      {"EN", "ENGLISH"}, {"DE", "DEUTSCH"}, {"PT", "POLSKA"}, {"JA", "日本の"}, {"UA", "УКРАЇНСЬКА"}, {"RU", "РУССКИЙ"},
  };
  for (const Case& c : cases) EXPECT_EQ(row(c.code).texts[53], c.name) << c.code;
}

TEST(TextTables, EachLanguageHasItsOwnTable) {
  // A row that names another language's tables shows that language's texts under its own code.
  for (std::size_t i = 0; i < text::kLanguages.size(); ++i) {
    // Starting at i + 1 compares each pair once. Addresses are compared, not contents, because
    // TextLibrary::load tells languages apart by the table it points at.
    for (std::size_t j = i + 1; j < text::kLanguages.size(); ++j) {
      const LanguageInfo& a = text::kLanguages[i];
      const LanguageInfo& b = text::kLanguages[j];
      EXPECT_NE(&a.texts, &b.texts) << a.code << " and " << b.code;
      EXPECT_NE(&a.extraTexts, &b.extraTexts) << a.code << " and " << b.code;
    }
  }
}

TEST(TextTables, FixedRowsAreExact) {
  struct Case {
    std::size_t index;
    std::string_view code;
    std::string_view expected;
  };
  // The comparison is byte for byte, so a look-alike letter from another script or a lost space
  // fails; German row 36, for one, ends with a space.
  const Case cases[] = {
      {7, "EN", "YOU HAVE COINS: "},
      {7, "DE", "DU HAST NEUE MÜNZEN: "},
      {7, "PT", "MASZ MONETY: "},
      {7, "JA", "あなたはコインを持っています: "},
      {7, "UA", "У ВАС Є МОНЕТИ: "},
      {7, "RU", "У ВАС ЕСТЬ МОНЕТЫ: "},
      {12, "EN", "COINS"},
      {12, "DE", "MÜNZEN"},
      {12, "PT", "MONETY"},
      {12, "JA", "コイン"},
      {12, "UA", "МОНЕТИ"},
      {12, "RU", "МОНЕТЬІ"},
      {13, "EN", "MAX"},
      {13, "DE", "MAX"},
      {13, "PT", "MAX"},
      {13, "JA", "マックス"},
      {13, "UA", "МАКС"},
      {13, "RU", "МАКС"},
      {36, "EN", "UNLOCK\nNEXT LEVEL:"},
      {36, "DE", "ÖFN\nNEUES SPIEL "},
      {36, "PT", "ODBŁOKOWA\nNASTĘPNY POZIOM"},
      {36, "JA", "レベル以下の\nをアンロック"},
      {36, "UA", "РОЗБЛОКУВАННЯ\nНАСТУПНОГО РІВНЯ:"},
      {36, "RU", "РАЗБЛОКИРОВКА\nСЛЕДУЮЩЕГО УРОВНЯ:"},
      {65, "EN", "NO INTERNET"},
      {65, "DE", "KEIN INTERNET"},
      {65, "PT", "BRAK INTERNETU"},
      {65, "JA", "オンラインで入手できません"},
      {65, "UA", "ІНТЕРНЕТ ВІДСУТНІЙ"},
      {65, "RU", "НЕТ ИНТЕРНЕТА"},
      {67, "EN", "ON"},
      {67, "DE", "ON"},
      {67, "PT", "ON"},
      {67, "JA", "含みます"},
      {67, "UA", "УВІМ"},
      {67, "RU", "ВКЛ"},
      {68, "EN", "OFF"},
      {68, "DE", "OFF"},
      {68, "PT", "OFF"},
      {68, "JA", "オフ"},
      {68, "UA", "ВИМК"},
      {68, "RU", "ВЫКЛ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row(c.code).texts[c.index], c.expected) << c.code << " index " << c.index;
  }
}

TEST(TextTables, EnglishRowsThatCodeAssemblesAreExact) {
  // Rows that other code joins with numbers and line breaks: a changed space or
  // break shows up in the middle of a sentence.
  struct Case {
    std::size_t index;
    std::string_view expected;
  };
  // Missing spaces are pinned as well as present ones: "WAVE" at 28 has none at its end, "WAVE
  // STAY: " at 59 has one.
  const Case cases[] = {
      {8, "GET FREE COINS"},
      {11, "UPGRADE"},
      {28, "WAVE"},
      {29, "NEW WAVE"},
      {30, "COMPLETE"},
      {31, "YOU EARN"},
      {34, "COIN"},
      {44, "ARE YOU REALLY WANT TO SAVE "},
      {47, "YOU REALLY WANT TO LOAD "},
      {48, "SLOT"},
      {50, "SAVE LEVEL"},
      {51, "LOAD LEVEL"},
      {59, "WAVE STAY: "},
      {60, "TANKS KILLS: "},
      {61, "COINS EARN: "},
      {66, "PLEASE CONNECT TO\nINTERNET TO GET\nFREE COINS"},
      {70, "MAX TANKS KILLS: "},
  };
  for (const Case& c : cases) EXPECT_EQ(text::kEnglishTexts[c.index], c.expected) << "index " << c.index;
}

// Row 66, with two breaks in English, must be three lines in each language, and row 65 must stay
// on one.
TEST(TextTables, EveryLanguageBreaksLinesLikeEnglish) {
  for (const LanguageInfo& language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      EXPECT_EQ(lineBreaks(language.texts[i]), lineBreaks(text::kEnglishTexts[i])) << "index " << i;
    }
  }
}

TEST(TextTables, TextsThatPrecedeANumberKeepTheirTrailingSpace) {
  // Callers append numbers right after these; without the space the number
  // would run into the word.
  for (std::size_t i = 0; i < text::kTextCount; ++i) {
    // The English text decides which rows are held to the rule: "YOU HAVE COINS: " at 7 means
    // "MASZ MONETY: " must end with a space too. The reverse is not asked, so German row 36 may
    // end with a space where English has none.
    if (!text::kEnglishTexts[i].ends_with(' ')) continue;
    for (const LanguageInfo& language : text::kLanguages) {
      EXPECT_TRUE(language.texts[i].ends_with(' ')) << nameOf(language) << " index " << i;
    }
  }
}

TEST(TextTables, EveryTextIsValidUtf8WithoutControlCharactersButLineBreaks) {
  for (const LanguageInfo& language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      const auto decoded = test_utf8::decodeUtf8(language.texts[i]);
      // Leaves the test on a bad sequence, since the loop below reads through the optional.
      ASSERT_TRUE(decoded.has_value()) << "index " << i;
      for (char32_t cp : *decoded) {
        EXPECT_TRUE(cp == U'\n' || cp >= 0x20)
            << "index " << i << " has control U+" << std::hex << static_cast<std::uint32_t>(cp);
        // DEL lies above 0x20 and so passes the check before this one.
        EXPECT_NE(cp, 0x7F) << "index " << i;
      }
    }
  }
}

TEST(TextTables, LatinAndCyrillicTextsAreInCapitals) {
  for (const LanguageInfo& language : text::kLanguages) {
    // Addresses are compared, so this relies on row() returning the entry of kLanguages itself and
    // not a copy. Japanese script has no capitals to check.
    if (&language == &row("JA")) continue;
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      const auto decoded = test_utf8::decodeUtf8(language.texts[i]);
      ASSERT_TRUE(decoded.has_value()) << "index " << i;
      for (char32_t cp : *decoded) {
        EXPECT_FALSE(isSmallLetter(cp)) << "index " << i << ": " << language.texts[i];
      }
    }
  }
}

// The extra texts follow the fixed tables' rules: filled, clean UTF-8 on one line, capitals in
// the Latin and Cyrillic scripts, and translated (no language shows the English text).
TEST(ExtraTexts, EveryEntryIsFilledCleanAndTranslated) {
  for (const LanguageInfo& language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kExtraTextCount; ++i) {
      const std::string_view entry = language.extraTexts[i];
      EXPECT_FALSE(entry.empty() || entry == " ") << "extra " << i;
      // English would be compared with itself and could not pass.
      if (&language != &row("EN")) {
        EXPECT_NE(entry, text::kEnglishExtraTexts[i]) << "extra " << i;
      }
      const auto decoded = test_utf8::decodeUtf8(entry);
      ASSERT_TRUE(decoded.has_value()) << "extra " << i;
      for (char32_t cp : *decoded) {
        // Stricter than for the fixed tables: '\n' is 0x0A, so a line break fails here.
        EXPECT_TRUE(cp >= 0x20 && cp != 0x7F)
            << "extra " << i << " has U+" << std::hex << static_cast<std::uint32_t>(cp);
        // A sentence for a system dialog keeps the sentence's own case.
        if (&language != &row("JA") && i != text::kExtraTextAlreadyRunning) {
          EXPECT_FALSE(isSmallLetter(cp)) << "extra " << i << ": " << entry;
        }
      }
    }
  }
}

// Three of the sequences traced: \xC0\xAF decodes to 0x2F, below the 0x80 a two-byte form must
// reach; \xED\xA0\x80 gives 0xD800, the first surrogate; \xF4\x90\x80\x80 gives 0x110000, one past
// the limit.
TEST(Utf8Check, RejectsBrokenSequences) {
  // The checker above must itself catch what it is there to catch.
  const std::string_view bad[] = {
      "\x80",              // stray continuation byte
      "\xC3",              // cut off
      "\xE3\x81",          // cut off
      "\xC0\xAF",          // overlong '/'
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
      "A\xC3(",  // bad continuation
  };
  for (std::string_view s : bad)
    EXPECT_FALSE(test_utf8::decodeUtf8(s).has_value()) << testing::PrintToString(std::string(s));
  // One character of each length from one to four bytes. The last shows the arithmetic: the lead
  // byte gives 0, and adding six bits at a time makes 0x1F, 0x7D8 and then 0x1F600.
  const auto good = test_utf8::decodeUtf8("Aé日\xF0\x9F\x98\x80");
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(*good, (std::vector<char32_t>{U'A', U'é', U'日', 0x1F600}));
}

}  // namespace
