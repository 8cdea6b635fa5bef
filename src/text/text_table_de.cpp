// German texts.

#include "text/language.h"

namespace text {
namespace {

// The position in the list is the index; the numbers in the comments are only for the reader. Rows
// may repeat: 9 and 24 are both "ZURÜCK" but belong to different captions, so neither can be
// dropped. Trailing spaces count, as row 7 followed by 250 must read "DU HAST NEUE MÜNZEN: 250".
// Umlauts take two bytes in UTF-8, which makes "ZURÜCK" seven bytes long, not six.
constexpr auto kRows = std::to_array<std::string_view>({
    /*  0 */ " ",
    /*  1 */ "BEENDEN",
    /*  2 */ "SPIELEN",
    /*  3 */ "AUSWÄHLEN",
    /*  4 */ "PANZER VERBESSERN",
    /*  5 */ "POWER-UP KAUFEN",
    /*  6 */ "OPTIONEN",
    /*  7 */ "DU HAST NEUE MÜNZEN: ",
    /*  8 */ "GRATIS-MÜNZEN",
    /*  9 */ "ZURÜCK",
    /* 10 */ "PANZERTEMPO",
    /* 11 */ "VERBESSERN",
    /* 12 */ "MÜNZEN",
    /* 13 */ "MAX",
    /* 14 */ "LEBEN BEIM START",
    /* 15 */ "POWER-UP-CHANCE",
    /* 16 */ "PANZERSTUFE BEIM START",
    /* 17 */ "KLASSISCHE LEVEL SPIELEN",
    /* 18 */ "NEUE LEVEL SPIELEN",
    /* 19 */ "ZUFALLSLEVEL SPIELEN",
    /* 20 */ "EIGENES LEVEL SPIELEN",
    /* 21 */ "KAUFEN",
    /* 22 */ "PREIS",
    /* 23 */ "AUF LAGER",
    /* 24 */ "ZURÜCK",
    /* 25 */ "NEUSTART",
    /* 26 */ "POWER-UP\nNUTZEN",
    /* 27 */ "LEBEN",
    /* 28 */ "WELLE",
    /* 29 */ "NEUE WELLE",
    /* 30 */ "GESCHAFFT",
    /* 31 */ "DU ERHÄLTST ",
    /* 32 */ "PANZER\nÜBRIG",
    /* 33 */ "PANZER\nZERSTÖRT",
    /* 34 */ "MÜNZEN",
    /* 35 */ "KLASSISCHE LEVEL",
    /* 36 */ "ÖFN\nNEUES SPIEL ",
    /* 37 */ "NEUE LEVEL",
    /* 38 */ "EIGENE LEVEL",
    /* 39 */ "SPIELEN",
    /* 40 */ "ÄNDERN",
    /* 41 */ " ",
    /* 42 */ "LEVEL\nSPEICHERN",
    /* 43 */ "LEVEL\nLADEN",
    /* 44 */ "WIRKLICH SPEICHERN IN ",
    /* 45 */ "NEIN",
    /* 46 */ "JA",
    /* 47 */ "WIRKLICH LADEN AUS SLOT ",
    /* 48 */ "SLOT",
    /* 49 */ "WILLST DU\nWIRKLICH GEHEN",
    /* 50 */ "LEVEL SPEICHERN",
    /* 51 */ "LEVEL LADEN",
    /* 52 */ "SPRACHE",
    /* 53 */ "DEUTSCH",
    /* 54 */ "AUDIO",
    /* 55 */ "SOUNDEFFEKTE",
    /* 56 */ "MUSIK",
    /* 57 */ "EXTRALEBEN HOLEN",
    /* 58 */ "SPIEL VORBEI",
    /* 59 */ "WELLEN GESCHAFFT: ",
    /* 60 */ "ABSCHÜSSE: ",
    /* 61 */ "VERDIENTE MÜNZEN: ",
    /* 62 */ "LADEN...",
    /* 63 */ "VERBUNDEN MIT ",
    /* 64 */ "DEIN BESTER RANG: ",
    /* 65 */ "KEIN INTERNET",
    /* 66 */ "BITTE VERBINDE DICH\nMIT DEM INTERNET FÜR\nGRATIS-MÜNZEN",
    /* 67 */ "ON",
    /* 68 */ "OFF",
    /* 69 */ "VIBRATION",
    /* 70 */ "MEISTE ABSCHÜSSE: ",
});
// to_array takes its length from the rows, so a forgotten row shows up here as 70 instead of 71.
// Two rows in swapped order still pass.
static_assert(kRows.size() == kTextCount);

// M:SS stands in the middle of row 1 here but at the end of the English one, so its place in the
// sentence depends on the language.
constexpr auto kExtraRows = std::to_array<std::string_view>({
    /* 0 */ "BELIEBIGE TASTE DRÜCKEN",
    /* 1 */ "KEINE WERBUNG VERFÜGBAR, VERSUCHE ES IN M:SS ERNEUT",
});
static_assert(kExtraRows.size() == kExtraTextCount);

}  // namespace

// The copy holds only views; the characters stay in the string literals, which live for the whole
// run.
constinit const TextTable kGermanTexts = kRows;
constinit const ExtraTextTable kGermanExtraTexts = kExtraRows;

}  // namespace text
