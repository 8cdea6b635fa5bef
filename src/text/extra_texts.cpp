#include "text/extra_texts.h"

namespace text {
namespace {

constexpr ExtraTextTable kEnglish = {
    /* 0 */ "PRESS ANY KEY",
    /* 1 */ "SHARE",
    /* 2 */ "IMPORT",
    /* 3 */ "SHARE LEVEL",
    /* 4 */ "IMPORT LEVEL",
    /* 5 */ "COPIED TO THE CLIPBOARD",
    /* 6 */ "NO CLIPBOARD: WRITE THE CODE DOWN",
    /* 7 */ "COPY",
    /* 8 */ "PASTE",
    /* 9 */ "TYPE OR PASTE A LEVEL CODE",
    /* 10 */ "THIS IS NOT A LEVEL CODE",
    /* 11 */ "THIS CODE IS FROM A NEWER VERSION OF THE GAME",
    /* 12 */ "THE CODE IS DAMAGED OR INCOMPLETE",
    /* 13 */ "REPLACE ITS LEVEL?",
    /* 14 */ "LEVEL IMPORTED",
    /* 15 */ "THE BASE CANNOT BE REACHED FROM EVERY ENTRY",
    /* 16 */ "SAVE TO SLOT",
    /* 17 */ "THE CLIPBOARD IS EMPTY",
};
constexpr ExtraTextTable kGerman = {
    /* 0 */ "BELIEBIGE TASTE DRÜCKEN",
    /* 1 */ "TEILEN",
    /* 2 */ "IMPORTIEREN",
    /* 3 */ "LEVEL TEILEN",
    /* 4 */ "LEVEL IMPORTIEREN",
    /* 5 */ "IN DIE ZWISCHENABLAGE KOPIERT",
    /* 6 */ "KEINE ZWISCHENABLAGE: SCHREIB DEN CODE AUF",
    /* 7 */ "KOPIEREN",
    /* 8 */ "EINFÜGEN",
    /* 9 */ "LEVELCODE EINGEBEN ODER EINFÜGEN",
    /* 10 */ "DAS IST KEIN LEVELCODE",
    /* 11 */ "DIESER CODE STAMMT AUS EINER NEUEREN VERSION DES SPIELS",
    /* 12 */ "DER CODE IST BESCHÄDIGT ODER UNVOLLSTÄNDIG",
    /* 13 */ "LEVEL ERSETZEN?",
    /* 14 */ "LEVEL IMPORTIERT",
    /* 15 */ "VON EINIGEN EINGÄNGEN IST DIE BASIS NICHT ERREICHBAR",
    /* 16 */ "IN SLOT SPEICHERN",
    /* 17 */ "DIE ZWISCHENABLAGE IST LEER",
};
constexpr ExtraTextTable kPolish = {
    /* 0 */ "NACIŚNIJ DOWOLNY KLAWISZ",
    /* 1 */ "UDOSTĘPNIJ",
    /* 2 */ "IMPORTUJ",
    /* 3 */ "UDOSTĘPNIJ POZIOM",
    /* 4 */ "IMPORTUJ POZIOM",
    /* 5 */ "SKOPIOWANO DO SCHOWKA",
    /* 6 */ "BRAK SCHOWKA: ZAPISZ KOD",
    /* 7 */ "KOPIUJ",
    /* 8 */ "WKLEJ",
    /* 9 */ "WPISZ LUB WKLEJ KOD POZIOMU",
    /* 10 */ "TO NIE JEST KOD POZIOMU",
    /* 11 */ "TEN KOD POCHODZI Z NOWSZEJ WERSJI GRY",
    /* 12 */ "KOD JEST USZKODZONY LUB NIEPEŁNY",
    /* 13 */ "ZASTĄPIĆ JEGO POZIOM?",
    /* 14 */ "POZIOM ZAIMPORTOWANY",
    /* 15 */ "Z NIEKTÓRYCH WEJŚĆ NIE DA SIĘ DOTRZEĆ DO BAZY",
    /* 16 */ "ZAPISZ W SLOCIE",
    /* 17 */ "SCHOWEK JEST PUSTY",
};
constexpr ExtraTextTable kJapanese = {
    /* 0 */ "いずれかのキーを押してください",
    /* 1 */ "共有",
    /* 2 */ "インポート",
    /* 3 */ "レベルを共有",
    /* 4 */ "レベルをインポート",
    /* 5 */ "クリップボードにコピーしました",
    /* 6 */ "クリップボードが使えません。コードを書き留めてください",
    /* 7 */ "コピー",
    /* 8 */ "貼り付け",
    /* 9 */ "レベルコードを入力するか貼り付けてください",
    /* 10 */ "これはレベルコードではありません",
    /* 11 */ "このコードは新しいバージョンのゲームのものです",
    /* 12 */ "コードが壊れているか不完全です",
    /* 13 */ "レベルを置き換えますか？",
    /* 14 */ "レベルをインポートしました",
    /* 15 */ "一部の出現地点から基地に到達できません",
    /* 16 */ "スロットに保存",
    /* 17 */ "クリップボードは空です",
};
constexpr ExtraTextTable kUkrainian = {
    /* 0 */ "НАТИСНІТЬ БУДЬ-ЯКУ КЛАВІШУ",
    /* 1 */ "ПОДІЛИТИСЯ",
    /* 2 */ "ІМПОРТ",
    /* 3 */ "ПОДІЛИТИСЯ РІВНЕМ",
    /* 4 */ "ІМПОРТ РІВНЯ",
    /* 5 */ "СКОПІЙОВАНО В БУФЕР ОБМІНУ",
    /* 6 */ "НЕМАЄ БУФЕРА ОБМІНУ: ЗАПИШІТЬ КОД",
    /* 7 */ "КОПІЮВАТИ",
    /* 8 */ "ВСТАВИТИ",
    /* 9 */ "ВВЕДІТЬ АБО ВСТАВТЕ КОД РІВНЯ",
    /* 10 */ "ЦЕ НЕ КОД РІВНЯ",
    /* 11 */ "ЦЕЙ КОД З НОВІШОЇ ВЕРСІЇ ГРИ",
    /* 12 */ "КОД ПОШКОДЖЕНИЙ АБО НЕПОВНИЙ",
    /* 13 */ "ЗАМІНИТИ ЙОГО РІВЕНЬ?",
    /* 14 */ "РІВЕНЬ ІМПОРТОВАНО",
    /* 15 */ "З ДЕЯКИХ ВХОДІВ НЕ МОЖНА ДІСТАТИСЯ ДО БАЗИ",
    /* 16 */ "ЗБЕРЕГТИ В СЛОТ",
    /* 17 */ "БУФЕР ОБМІНУ ПОРОЖНІЙ",
};
constexpr ExtraTextTable kRussian = {
    /* 0 */ "НАЖМИТЕ ЛЮБУЮ КЛАВИШУ",
    /* 1 */ "ПОДЕЛИТЬСЯ",
    /* 2 */ "ИМПОРТ",
    /* 3 */ "ПОДЕЛИТЬСЯ УРОВНЕМ",
    /* 4 */ "ИМПОРТ УРОВНЯ",
    /* 5 */ "СКОПИРОВАНО В БУФЕР ОБМЕНА",
    /* 6 */ "НЕТ БУФЕРА ОБМЕНА: ЗАПИШИТЕ КОД",
    /* 7 */ "КОПИРОВАТЬ",
    /* 8 */ "ВСТАВИТЬ",
    /* 9 */ "ВВЕДИТЕ ИЛИ ВСТАВЬТЕ КОД УРОВНЯ",
    /* 10 */ "ЭТО НЕ КОД УРОВНЯ",
    /* 11 */ "ЭТОТ КОД ИЗ БОЛЕЕ НОВОЙ ВЕРСИИ ИГРЫ",
    /* 12 */ "КОД ПОВРЕЖДЁН ИЛИ НЕПОЛОН",
    /* 13 */ "ЗАМЕНИТЬ ЕГО УРОВЕНЬ?",
    /* 14 */ "УРОВЕНЬ ИМПОРТИРОВАН",
    /* 15 */ "ИЗ НЕКОТОРЫХ ВХОДОВ НЕЛЬЗЯ ДОБРАТЬСЯ ДО БАЗЫ",
    /* 16 */ "СОХРАНИТЬ В СЛОТ",
    /* 17 */ "БУФЕР ОБМЕНА ПУСТ",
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
  return kEnglish;
}

}  // namespace text
