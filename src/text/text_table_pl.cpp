// Polish texts.

#include "text/language.h"

namespace text {
namespace {

// Several captions share a wording here although the English ones differ: rows 17 and 35 are both
// "KLASYCZNE POZIOMY", where English has "PLAY CLASSIC LEVELS" and "CLASSIC LEVELS". Keep both
// rows, since labels ask by index. Letters such as Ż and Ł take two bytes in UTF-8, so "ŻYCIA" has
// five letters but six bytes; cutting a text by byte count could split a letter.
constexpr auto kRows = std::to_array<std::string_view>({
    /*  0 */ " ",
    /*  1 */ "WYJŚCIE",
    /*  2 */ "GRAJ",
    /*  3 */ "WYBIERZ",
    /*  4 */ "ULEPSZ CZOŁG",
    /*  5 */ "KUP BONUS",
    /*  6 */ "OPCJE",
    /*  7 */ "MASZ MONETY: ",
    /*  8 */ "DARMOWE MONETY",
    /*  9 */ "WSTECZ",
    /* 10 */ "PRĘDKOŚĆ CZOŁGU",
    /* 11 */ "ULEPSZ",
    /* 12 */ "MONETY",
    /* 13 */ "MAX",
    /* 14 */ "ŻYCIA NA START",
    /* 15 */ "SZANSA NA BONUS",
    /* 16 */ "POZIOM CZOŁGU NA START",
    /* 17 */ "KLASYCZNE POZIOMY",
    /* 18 */ "NOWE POZIOMY",
    /* 19 */ "LOSOWY POZIOM",
    /* 20 */ "WŁASNY POZIOM",
    /* 21 */ "KUP",
    /* 22 */ "CENA",
    /* 23 */ "W ZAPASIE",
    /* 24 */ "POWRÓT",
    /* 25 */ "OD NOWA",
    /* 26 */ "UŻYJ\nBONUSU",
    /* 27 */ "ŻYCIA",
    /* 28 */ "FALA",
    /* 29 */ "NOWA FALA",
    /* 30 */ "UKOŃCZONA",
    /* 31 */ "OTRZYMUJESZ ",
    /* 32 */ "POZOSTAŁE\nCZOŁGI",
    /* 33 */ "ZNISZCZONE\nCZOŁGI",
    /* 34 */ "MONET",
    /* 35 */ "KLASYCZNE POZIOMY",
    /* 36 */ "ODBŁOKOWA\nNASTĘPNY POZIOM",
    /* 37 */ "NOWE POZIOMY",
    /* 38 */ "WŁASNE POZIOMY",
    /* 39 */ "GRAJ",
    /* 40 */ "EDYTUJ",
    /* 41 */ " ",
    /* 42 */ "ZAPISZ\nPOZIOM",
    /* 43 */ "WCZYTAJ\nPOZIOM",
    /* 44 */ "CZY NA PEWNO ZAPISAĆ NA ",
    /* 45 */ "NIE",
    /* 46 */ "TAK",
    /* 47 */ "CZY NA PEWNO WCZYTAĆ SLOT ",
    /* 48 */ "SLOT",
    /* 49 */ "CZY NA PEWNO\nCHCESZ WYJŚĆ",
    /* 50 */ "ZAPISZ POZIOM",
    /* 51 */ "WCZYTAJ POZIOM",
    /* 52 */ "JĘZYK",
    /* 53 */ "POLSKA",
    /* 54 */ "DŹWIĘK",
    /* 55 */ "EFEKTY DŹWIĘKOWE",
    /* 56 */ "MUZYKA",
    /* 57 */ "DODATKOWE ŻYCIE",
    /* 58 */ "KONIEC GRY",
    /* 59 */ "PRZETRWANE FALE: ",
    /* 60 */ "ZNISZCZONE CZOŁGI: ",
    /* 61 */ "ZDOBYTE MONETY: ",
    /* 62 */ "ŁADOWANIE...",
    /* 63 */ "POŁĄCZONO Z ",
    /* 64 */ "NAJLEPSZA POZYCJA: ",
    /* 65 */ "BRAK INTERNETU",
    /* 66 */ "POŁĄCZ SIĘ Z SIECIĄ,\nABY ODEBRAĆ\nDARMOWE MONETY",
    /* 67 */ "ON",
    /* 68 */ "OFF",
    /* 69 */ "WIBRACJE",
    /* 70 */ "REKORD ZNISZCZEŃ: ",
});
// Without this check a wrong row count would surface only at the copy into kPolishTexts, as a
// mismatch between two array types.
static_assert(kRows.size() == kTextCount);

// A new extra text has to go at the same position in each language's list, because the index is
// all that ties the translations together.
constexpr auto kExtraRows = std::to_array<std::string_view>({
    /* 0 */ "NACIŚNIJ DOWOLNY KLAWISZ",
    /* 1 */ "BRAK DOSTĘPNEJ REKLAMY, SPRÓBUJ PONOWNIE ZA M:SS",
});
static_assert(kExtraRows.size() == kExtraTextCount);

}  // namespace

// kRows has the same type as TextTable once its length is 71, which is why plain copying works.
// The named constant has to exist outside the unnamed namespace, as other files refer to it.
constinit const TextTable kPolishTexts = kRows;
constinit const ExtraTextTable kPolishExtraTexts = kExtraRows;

}  // namespace text
