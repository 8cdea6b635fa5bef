// English texts.

#include "text/language.h"

namespace text {
namespace {

// With no table in use and an unknown stored code, SetLanguage() falls back to this language, so
// these captions are also what a player with a damaged setting sees. Some texts come in two forms
// for different labels: row 42 breaks "SAVE LEVEL" over two lines, row 50 keeps it on one.
// Changing one does not change the other.
constexpr auto kRows = std::to_array<std::string_view>({
    /*  0 */ " ",
    /*  1 */ "EXIT",
    /*  2 */ "PLAY GAMES",
    /*  3 */ "SELECT",
    /*  4 */ "UPGRADE TANK",
    /*  5 */ "BUY POWERUP",
    /*  6 */ "OPTIONS",
    /*  7 */ "YOU HAVE COINS: ",
    /*  8 */ "GET FREE COINS",
    /*  9 */ "BACK",
    /* 10 */ "TANK SPEED",
    /* 11 */ "UPGRADE",
    /* 12 */ "COINS",
    /* 13 */ "MAX",
    /* 14 */ "LIFE ON START",
    /* 15 */ "POWERUP GET CHANCE",
    /* 16 */ "TANK LEVEL ON START",
    /* 17 */ "PLAY CLASSIC LEVELS",
    /* 18 */ "PLAY NEW LEVELS",
    /* 19 */ "PLAY RANDOM LEVEL",
    /* 20 */ "PLAY CUSTOM LEVEL",
    /* 21 */ "BUY",
    /* 22 */ "PRICE",
    /* 23 */ "ON STOCK",
    /* 24 */ "RETURN",
    /* 25 */ "RESTART",
    /* 26 */ "USE\nPOWERUP",
    /* 27 */ "LIFES",
    /* 28 */ "WAVE",
    /* 29 */ "NEW WAVE",
    /* 30 */ "COMPLETE",
    /* 31 */ "YOU EARN",
    /* 32 */ "TANKS\nLEFT",
    /* 33 */ "TANKS\nKILLS",
    /* 34 */ "COIN",
    /* 35 */ "CLASSIC LEVELS",
    /* 36 */ "UNLOCK\nNEXT LEVEL:",
    /* 37 */ "NEW LEVELS",
    /* 38 */ "CUSTOM LEVELS",
    /* 39 */ "PLAY",
    /* 40 */ "EDIT",
    /* 41 */ " ",
    /* 42 */ "SAVE\nLEVEL",
    /* 43 */ "LOADING\nLEVEL",
    /* 44 */ "ARE YOU REALLY WANT TO SAVE ",
    /* 45 */ "NO",
    /* 46 */ "YES",
    /* 47 */ "YOU REALLY WANT TO LOAD ",
    /* 48 */ "SLOT",
    /* 49 */ "DO YOU REALLY\nWANT TO LEAVE",
    /* 50 */ "SAVE LEVEL",
    /* 51 */ "LOAD LEVEL",
    /* 52 */ "LANGUAGE",
    /* 53 */ "ENGLISH",
    /* 54 */ "AUDIO",
    /* 55 */ "SOUND EFFECTS",
    /* 56 */ "MUSIC",
    /* 57 */ "GET BONUS LIFE",
    /* 58 */ "GAME OVER",
    /* 59 */ "WAVE STAY: ",
    /* 60 */ "TANKS KILLS: ",
    /* 61 */ "COINS EARN: ",
    /* 62 */ "LOADING...",
    /* 63 */ "CONNECTED TO ",
    /* 64 */ "YOU MAX RANK: ",
    /* 65 */ "NO INTERNET",
    /* 66 */ "PLEASE CONNECT TO\nINTERNET TO GET\nFREE COINS",
    /* 67 */ "ON",
    /* 68 */ "OFF",
    /* 69 */ "VIBRATION",
    /* 70 */ "MAX TANKS KILLS: ",
});
// Guards against a lost comma too: the compiler joins neighbouring literals, so "BUY" "PRICE"
// would become one row, the count would drop to 70 and each later text would move down one index.
static_assert(kRows.size() == kTextCount);

// Indexed separately from the rows above, through TextLibrary::ExtraText(), which also uses the
// English extra texts while no table is chosen.
constexpr auto kExtraRows = std::to_array<std::string_view>({
    /* 0 */ "PRESS ANY KEY",
    /* 1 */ "NO ADVERTISEMENT AVAILABLE, TRY AGAIN IN M:SS",
});
static_assert(kExtraRows.size() == kExtraTextCount);

}  // namespace

// constinit makes the compiler reject any initialiser that needs code at start-up, so the table is
// ready before other files' dynamic initialisers run.
constinit const TextTable kEnglishTexts = kRows;
constinit const ExtraTextTable kEnglishExtraTexts = kExtraRows;

}  // namespace text
