#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/extra_texts.h"
#include "text/language.h"
#include "text/text_tables.h"
#include "utf8_decode.h"

namespace {

using text::Language;

std::string nameOf(Language language) { return std::string(text::codeOf(language)); }

// Small letters of the scripts the Latin and Cyrillic tables use: ASCII,
// Latin-1, the Polish letters of Latin Extended-A, and basic Cyrillic.
bool isSmallLetter(char32_t cp) {
  if (cp >= U'a' && cp <= U'z') return true;
  if (cp >= 0xDF && cp <= 0xFF && cp != 0xF7) return true;
  for (char32_t polish : {U'ą', U'ć', U'ę', U'ł', U'ń', U'ś', U'ź', U'ż'}) {
    if (cp == polish) return true;
  }
  return cp >= 0x430 && cp <= 0x45F;
}

int lineBreaks(std::string_view s) {
  int n = 0;
  for (char c : s) n += (c == '\n') ? 1 : 0;
  return n;
}

TEST(TextTables, EverySlotIsFilledAndTheSpacersAreOneSpace) {
  for (Language language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    const text::TextTable& texts = text::table(language);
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
    Language language;
    std::string_view name;
  };
  const Case cases[] = {
      {Language::English, "ENGLISH"}, {Language::German, "DEUTSCH"},       {Language::Polish, "POLSKA"},
      {Language::Japanese, "日本の"}, {Language::Ukrainian, "УКРАЇНСЬКА"}, {Language::Russian, "РУССКИЙ"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::table(c.language)[53], c.name) << nameOf(c.language);
}

TEST(TextTables, EachLanguageHasItsOwnTable) {
  EXPECT_EQ(&text::table(Language::English), &text::kEnglishTexts);
  EXPECT_EQ(&text::table(Language::German), &text::kGermanTexts);
  EXPECT_EQ(&text::table(Language::Polish), &text::kPolishTexts);
  EXPECT_EQ(&text::table(Language::Japanese), &text::kJapaneseTexts);
  EXPECT_EQ(&text::table(Language::Ukrainian), &text::kUkrainianTexts);
  EXPECT_EQ(&text::table(Language::Russian), &text::kRussianTexts);
}

TEST(TextTables, FixedRowsAreExact) {
  struct Case {
    std::size_t index;
    Language language;
    std::string_view expected;
  };
  const Case cases[] = {
      {7, Language::English, "YOU HAVE COINS: "},
      {7, Language::German, "DU HAST NEUE MÜNZEN: "},
      {7, Language::Polish, "MASZ MONETY: "},
      {7, Language::Japanese, "あなたはコインを持っています: "},
      {7, Language::Ukrainian, "У ВАС Є МОНЕТИ: "},
      {7, Language::Russian, "У ВАС ЕСТЬ МОНЕТЫ: "},
      {12, Language::English, "COINS"},
      {12, Language::German, "MÜNZEN"},
      {12, Language::Polish, "MONETY"},
      {12, Language::Japanese, "コイン"},
      {12, Language::Ukrainian, "МОНЕТИ"},
      {12, Language::Russian, "МОНЕТЬІ"},
      {13, Language::English, "MAX"},
      {13, Language::German, "MAX"},
      {13, Language::Polish, "MAX"},
      {13, Language::Japanese, "マックス"},
      {13, Language::Ukrainian, "МАКС"},
      {13, Language::Russian, "МАКС"},
      {36, Language::English, "UNLOCK\nNEXT LEVEL:"},
      {36, Language::German, "ÖFN\nNEUES SPIEL "},
      {36, Language::Polish, "ODBŁOKOWA\nNASTĘPNY POZIOM"},
      {36, Language::Japanese, "レベル以下の\nをアンロック"},
      {36, Language::Ukrainian, "РОЗБЛОКУВАННЯ\nНАСТУПНОГО РІВНЯ:"},
      {36, Language::Russian, "РАЗБЛОКИРОВКА\nСЛЕДУЮЩЕГО УРОВНЯ:"},
      {65, Language::English, "NO INTERNET"},
      {65, Language::German, "KEIN INTERNET"},
      {65, Language::Polish, "BRAK INTERNETU"},
      {65, Language::Japanese, "オンラインで入手できません"},
      {65, Language::Ukrainian, "ІНТЕРНЕТ ВІДСУТНІЙ"},
      {65, Language::Russian, "НЕТ ИНТЕРНЕТА"},
      {67, Language::English, "ON"},
      {67, Language::German, "ON"},
      {67, Language::Polish, "ON"},
      {67, Language::Japanese, "含みます"},
      {67, Language::Ukrainian, "УВІМ"},
      {67, Language::Russian, "ВКЛ"},
      {68, Language::English, "OFF"},
      {68, Language::German, "OFF"},
      {68, Language::Polish, "OFF"},
      {68, Language::Japanese, "オフ"},
      {68, Language::Ukrainian, "ВИМК"},
      {68, Language::Russian, "ВЫКЛ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::table(c.language)[c.index], c.expected) << nameOf(c.language) << " index " << c.index;
  }
}

TEST(TextTables, EnglishRowsThatCodeAssemblesAreExact) {
  // Rows that other code joins with numbers and line breaks: a changed space or
  // break shows up in the middle of a sentence.
  struct Case {
    std::size_t index;
    std::string_view expected;
  };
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

TEST(TextTables, EveryLanguageBreaksLinesLikeEnglish) {
  for (Language language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      EXPECT_EQ(lineBreaks(text::table(language)[i]), lineBreaks(text::kEnglishTexts[i])) << "index " << i;
    }
  }
}

TEST(TextTables, TextsThatPrecedeANumberKeepTheirTrailingSpace) {
  // Callers append numbers right after these; without the space the number
  // would run into the word.
  for (std::size_t i = 0; i < text::kTextCount; ++i) {
    if (!text::kEnglishTexts[i].ends_with(' ')) continue;
    for (Language language : text::kLanguages) {
      EXPECT_TRUE(text::table(language)[i].ends_with(' ')) << nameOf(language) << " index " << i;
    }
  }
}

TEST(TextTables, EveryTextIsValidUtf8WithoutControlCharactersButLineBreaks) {
  for (Language language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      const auto decoded = test_utf8::decodeUtf8(text::table(language)[i]);
      ASSERT_TRUE(decoded.has_value()) << "index " << i;
      for (char32_t cp : *decoded) {
        EXPECT_TRUE(cp == U'\n' || cp >= 0x20)
            << "index " << i << " has control U+" << std::hex << static_cast<std::uint32_t>(cp);
        EXPECT_NE(cp, 0x7F) << "index " << i;
      }
    }
  }
}

TEST(TextTables, LatinAndCyrillicTextsAreInCapitals) {
  for (Language language : text::kLanguages) {
    if (language == Language::Japanese) continue;
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      const auto decoded = test_utf8::decodeUtf8(text::table(language)[i]);
      ASSERT_TRUE(decoded.has_value()) << "index " << i;
      for (char32_t cp : *decoded) {
        EXPECT_FALSE(isSmallLetter(cp)) << "index " << i << ": " << text::table(language)[i];
      }
    }
  }
}

// The extra texts follow the fixed tables' rules: filled, clean UTF-8 on one line, capitals in
// the Latin and Cyrillic scripts, and translated (no language shows the English text).
TEST(ExtraTexts, EveryEntryIsFilledCleanAndTranslated) {
  for (Language language : text::kLanguages) {
    SCOPED_TRACE(nameOf(language));
    for (std::size_t i = 0; i < text::kExtraTextCount; ++i) {
      const std::string_view entry = text::extraTable(language)[i];
      EXPECT_FALSE(entry.empty() || entry == " ") << "extra " << i;
      if (language != Language::English) {
        EXPECT_NE(entry, text::extraTable(Language::English)[i]) << "extra " << i;
      }
      const auto decoded = test_utf8::decodeUtf8(entry);
      ASSERT_TRUE(decoded.has_value()) << "extra " << i;
      for (char32_t cp : *decoded) {
        EXPECT_TRUE(cp >= 0x20 && cp != 0x7F)
            << "extra " << i << " has U+" << std::hex << static_cast<std::uint32_t>(cp);
        // A sentence for a system dialog keeps the sentence's own case.
        if (language != Language::Japanese && i != text::kExtraTextAlreadyRunning) {
          EXPECT_FALSE(isSmallLetter(cp)) << "extra " << i << ": " << entry;
        }
      }
    }
  }
}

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
  const auto good = test_utf8::decodeUtf8("Aé日\xF0\x9F\x98\x80");
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(*good, (std::vector<char32_t>{U'A', U'é', U'日', 0x1F600}));
}

}  // namespace
