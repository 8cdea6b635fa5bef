/*
 * Keeps one constant table of extra texts per language and returns the one asked for. A text is
 * found by its position alone: index 3 is "SAVING WORKS AGAIN" in English and "ZAPISYWANIE ZNOWU
 * DZIAŁA" in Polish. The numbers beside the entries are comments the compiler does not check, so
 * an entry added, moved or removed in one table needs the same change in the others.
 */
#include "text/extra_texts.h"

namespace text {
namespace {

// A list shorter than the array still compiles, and the entries after the last one given are empty
// views.
constexpr ExtraTextTable kEnglish = {
    /* 0 */ "PRESS ANY KEY",
    /* 1 */ "CANNOT SAVE: THE DISK IS FULL",
    /* 2 */ "CANNOT SAVE THE GAME",
    /* 3 */ "SAVING WORKS AGAIN",
    /* 4 */ "Tank Waves is already running with this save",
};
constexpr ExtraTextTable kGerman = {
    /* 0 */ "BELIEBIGE TASTE DRÜCKEN",
    /* 1 */ "SPEICHERN NICHT MÖGLICH: DER DATENTRÄGER IST VOLL",
    /* 2 */ "SPEICHERN NICHT MÖGLICH",
    /* 3 */ "SPEICHERN FUNKTIONIERT WIEDER",
    /* 4 */ "Tank Waves läuft bereits mit diesem Spielstand",
};
constexpr ExtraTextTable kPolish = {
    /* 0 */ "NACIŚNIJ DOWOLNY KLAWISZ",
    /* 1 */ "NIE MOŻNA ZAPISAĆ: DYSK JEST PEŁNY",
    /* 2 */ "NIE MOŻNA ZAPISAĆ GRY",
    /* 3 */ "ZAPISYWANIE ZNOWU DZIAŁA",
    /* 4 */ "Tank Waves jest już uruchomiony z tym zapisem",
};
constexpr ExtraTextTable kJapanese = {
    /* 0 */ "いずれかのキーを押してください",
    /* 1 */ "保存できません：ディスクがいっぱいです",
    /* 2 */ "ゲームを保存できません",
    /* 3 */ "保存できるようになりました",
    /* 4 */ "Tank Waves はこのセーブデータですでに起動しています",
};
constexpr ExtraTextTable kUkrainian = {
    /* 0 */ "НАТИСНІТЬ БУДЬ-ЯКУ КЛАВІШУ",
    /* 1 */ "НЕМОЖЛИВО ЗБЕРЕГТИ: ДИСК ЗАПОВНЕНО",
    /* 2 */ "НЕМОЖЛИВО ЗБЕРЕГТИ ГРУ",
    /* 3 */ "ЗБЕРЕЖЕННЯ ЗНОВУ ПРАЦЮЄ",
    /* 4 */ "Tank Waves уже запущено з цим збереженням",
};
constexpr ExtraTextTable kRussian = {
    /* 0 */ "НАЖМИТЕ ЛЮБУЮ КЛАВИШУ",
    /* 1 */ "НЕВОЗМОЖНО СОХРАНИТЬ: ДИСК ЗАПОЛНЕН",
    /* 2 */ "НЕВОЗМОЖНО СОХРАНИТЬ ИГРУ",
    /* 3 */ "СОХРАНЕНИЕ СНОВА РАБОТАЕТ",
    /* 4 */ "Tank Waves уже запущена с этим сохранением",
};

}  // namespace

// The result refers to constant data that lasts for the whole run, so a caller may keep the
// reference.
const ExtraTextTable& extraTable(Language language) {
  switch (language) {
    case Language::English: return kEnglish;
    case Language::German: return kGerman;
    case Language::Polish: return kPolish;
    case Language::Japanese: return kJapanese;
    case Language::Ukrainian: return kUkrainian;
    case Language::Russian: return kRussian;
  }
  // Reached for a value that no case names; English stands in.
  return kEnglish;
}

}  // namespace text
