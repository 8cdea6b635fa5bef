/*
 * Keeps one constant table per language and selects it with a switch. The returned reference
 * points at static data, so it stays valid without a copy.
 */
#include "text/extra_texts.h"

namespace text {
namespace {

// Entries go by position; one left out would still compile and read as empty text.
constexpr ExtraTextTable kEnglish = {
    /* 0 */ "PRESS ANY KEY",
};
constexpr ExtraTextTable kGerman = {
    /* 0 */ "BELIEBIGE TASTE DRÜCKEN",
};
constexpr ExtraTextTable kPolish = {
    /* 0 */ "NACIŚNIJ DOWOLNY KLAWISZ",
};
constexpr ExtraTextTable kJapanese = {
    /* 0 */ "いずれかのキーを押してください",
};
constexpr ExtraTextTable kUkrainian = {
    /* 0 */ "НАТИСНІТЬ БУДЬ-ЯКУ КЛАВІШУ",
};
constexpr ExtraTextTable kRussian = {
    /* 0 */ "НАЖМИТЕ ЛЮБУЮ КЛАВИШУ",
};

}  // namespace

const ExtraTextTable& extraTable(Language language) {
  switch (language) {
    case Language::English: return kEnglish;
    case Language::German: return kGerman;
    case Language::Polish: return kPolish;
    case Language::Japanese: return kJapanese;
    case Language::Ukrainian: return kUkrainian;
    case Language::Russian: return kRussian;
  }
  // Reached only by a value cast from outside the enum.
  return kEnglish;
}

}  // namespace text
