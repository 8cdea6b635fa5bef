#pragma once
// Every key the game keeps in the persistent store, in one table: its name, the kind of value it
// holds, what a first start writes when it is absent (or nothing), and what it means. Code names a
// key through the constants here, never by a literal, so a search for a constant finds every
// reader and writer of that key. The names are the ones in players' store files: changing one
// would orphan that value in every save.
//
// The rows with a first-run value come first, in the order a first start writes them
// (PrefsCheck). The README's table of stored keys lists the same rows in the same order; a test
// holds the two together. The store panel's four keys are in the table too, marked as its own:
// nothing else reads or writes them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/store/store.h"

namespace core::keys {

inline constexpr std::string_view kPowerupChance = "PowerupChance";
inline constexpr std::string_view kLifes = "Lifes";
inline constexpr std::string_view kMoveSpeed = "MoveSpeed";
inline constexpr std::string_view kStars = "Stars";
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kLopata = "Lopata";
inline constexpr std::string_view kKaska = "Kaska";
inline constexpr std::string_view kBomba = "Bomba";
inline constexpr std::string_view kTimer = "Timer";
inline constexpr std::string_view kLifePowerUp = "LifePowerUp";
inline constexpr std::string_view kClassicLevels = "ClassicLevels";
inline constexpr std::string_view kNewLevels = "NewLevels";
inline constexpr std::string_view kSoundEffects = "SoundEffects";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kVibrateOption = "VibrateOption";
inline constexpr std::string_view kLoadLanguage = "LoadLanguage";
inline constexpr std::string_view kLevelToLoad = "LevelToLoad";
inline constexpr std::string_view kLevelsEditLoad = "LevelsEditLoad";
/// Custom slot n keeps its level under this prefix followed by n: levels::slotKey() makes the key.
inline constexpr std::string_view kLevelsSlotPrefix = "Levels";
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kTanksKills = "TanksKills";
inline constexpr std::string_view kTotaltankKill = "TotaltankKill";
// The online leaderboard's.
inline constexpr std::string_view kLeaderboardServer = "LeaderboardServer";
inline constexpr std::string_view kPlayerToken = "PlayerToken";
inline constexpr std::string_view kPlayerDisplayName = "PlayerDisplayName";
/// Runs waiting to be sent keep their submission under this prefix followed by 1 to 8.
inline constexpr std::string_view kQueuedRunPrefix = "QueuedRun";
/// The bests of built-in level n keep under these prefixes followed by n: core::bestKeys() makes
/// the keys.
inline constexpr std::string_view kBestScoreClassic = "BestScoreClassic";
inline constexpr std::string_view kBestWaveClassic = "BestWaveClassic";
inline constexpr std::string_view kMostKillsClassic = "MostKillsClassic";
inline constexpr std::string_view kBestScoreNew = "BestScoreNew";
inline constexpr std::string_view kBestWaveNew = "BestWaveNew";
inline constexpr std::string_view kMostKillsNew = "MostKillsNew";
// The store panel's own.
inline constexpr std::string_view kProgress = "Progress";
inline constexpr std::string_view kIsSoundMuted = "IsSoundMuted";
inline constexpr std::string_view kHighscore = "Highscore";
inline constexpr std::string_view kPlayerName = "PlayerName";

/// What a first start writes to a key that is absent: nothing, an integer or a float.
using FirstRun = std::variant<std::monostate, std::int32_t, float>;
inline constexpr FirstRun kNoFirstRun{};

/// Who reads and writes a key.
enum class KeyOwner { Game, StorePanel };

struct StoredKey {
  std::string_view name;
  engine::StoreKind kind;
  FirstRun firstRun;
  std::string_view meaning;
  KeyOwner owner = KeyOwner::Game;
  /// One key per number (a custom slot, a built-in level, a queued run): `name` followed by the
  /// number, from 1 and without leading zeros.
  bool perSlot = false;
};

using engine::StoreKind;

inline constexpr std::array kStoredKeys{
    // clang-format off
    StoredKey{kPowerupChance, StoreKind::Int, 1, "upgrade level of the chance that a new enemy carries a power-up, 1 to 10"},
    StoredKey{kLifes, StoreKind::Int, 1, "upgrade level of the spare lives a battle starts with, 1 to 10"},
    StoredKey{kMoveSpeed, StoreKind::Int, 1, "upgrade level of the tank's speed, 1 to 10"},
    StoredKey{kStars, StoreKind::Int, 1, "upgrade level of the stars a new tank starts with (the level less one), 1 to 4"},
    StoredKey{kCoins, StoreKind::Int, 50, "the coins the player has"},
    StoredKey{kLopata, StoreKind::Int, 5, "shovels in stock"},
    StoredKey{kKaska, StoreKind::Int, 5, "helmets in stock"},
    StoredKey{kBomba, StoreKind::Int, 5, "bombs in stock"},
    StoredKey{kTimer, StoreKind::Int, 5, "timers in stock"},
    StoredKey{kLifePowerUp, StoreKind::Int, 5, "extra lives in stock"},
    StoredKey{kClassicLevels, StoreKind::Int, 1, "classic levels open: level 1 up to this one"},
    StoredKey{kNewLevels, StoreKind::Int, 1, "new levels open: level 1 up to this one"},
    StoredKey{kSoundEffects, StoreKind::Float, 1.0f, "volume of the sound effects, 0 to 1"},
    StoredKey{kMusic, StoreKind::Float, 1.0f, "volume of the music, 0 to 1"},
    StoredKey{kVibrateOption, StoreKind::Int, 1, "1: rumble when an enemy dies, a new tank comes and the game is over; 0: never"},
    StoredKey{kLoadLanguage, StoreKind::String, kNoFirstRun, "language of the texts: EN, DE, PT (Polish), JA, UA or RU; the first start takes the device's"},
    StoredKey{kLevelToLoad, StoreKind::Int, kNoFirstRun, "built-in level the level battle plays, numbered within the chosen set"},
    StoredKey{kLevelsEditLoad, StoreKind::Int, kNoFirstRun, "custom slot that the editor and the custom battle open; 0: none"},
    StoredKey{kLevelsSlotPrefix, StoreKind::String, kNoFirstRun, "level text of custom slot n, n from 1 without leading zeros; absent: an empty slot", KeyOwner::Game, true},
    StoredKey{kScore, StoreKind::Float, kNoFirstRun, "score a battle starts from; battles on random and custom fields leave theirs here"},
    StoredKey{kTanksKills, StoreKind::Int, kNoFirstRun, "enemy tanks destroyed over all battles, as the battle controller counts them"},
    StoredKey{kTotaltankKill, StoreKind::Int, kNoFirstRun, "enemy tanks destroyed over all battles, as the kill statistics show them"},
    StoredKey{kLeaderboardServer, StoreKind::String, kNoFirstRun, "address of the leaderboard server (--server); absent: no leaderboard"},
    StoredKey{kPlayerToken, StoreKind::String, kNoFirstRun, "the player's random token for the leaderboard, 32 hex digits, made at the first submission"},
    StoredKey{kPlayerDisplayName, StoreKind::String, kNoFirstRun, "the name the leaderboards show, set in the options; absent: PLAYER"},
    StoredKey{kQueuedRunPrefix, StoreKind::String, kNoFirstRun, "a run not sent yet (the whole submission), n from 1 to 8", KeyOwner::Game, true},
    StoredKey{kBestScoreClassic, StoreKind::Int, kNoFirstRun, "classic level n's best score: the most points one battle there made", KeyOwner::Game, true},
    StoredKey{kBestWaveClassic, StoreKind::Int, kNoFirstRun, "classic level n's best wave: the furthest wave one battle there reached", KeyOwner::Game, true},
    StoredKey{kMostKillsClassic, StoreKind::Int, kNoFirstRun, "classic level n's most kills: the most enemy tanks one battle there destroyed", KeyOwner::Game, true},
    StoredKey{kBestScoreNew, StoreKind::Int, kNoFirstRun, "new level n's best score, as for a classic level", KeyOwner::Game, true},
    StoredKey{kBestWaveNew, StoreKind::Int, kNoFirstRun, "new level n's best wave, as for a classic level", KeyOwner::Game, true},
    StoredKey{kMostKillsNew, StoreKind::Int, kNoFirstRun, "new level n's most kills, as for a classic level", KeyOwner::Game, true},
    StoredKey{kProgress, StoreKind::Float, kNoFirstRun, "the store panel's slider, 0 to 1", KeyOwner::StorePanel},
    StoredKey{kIsSoundMuted, StoreKind::Int, kNoFirstRun, "the store panel's switch, 0 or 1", KeyOwner::StorePanel},
    StoredKey{kHighscore, StoreKind::Int, kNoFirstRun, "the store panel's number", KeyOwner::StorePanel},
    StoredKey{kPlayerName, StoreKind::String, kNoFirstRun, "the store panel's name, at most 32 characters", KeyOwner::StorePanel},
    // clang-format on
};

/// The place in the table of the row of `name` (a slot key, the prefix and a number without
/// leading zeros, finds the slot row); kStoredKeys.size() for a key the game does not keep.
constexpr std::size_t storedKeyIndex(std::string_view name) {
  for (std::size_t i = 0; i < kStoredKeys.size(); ++i) {
    const StoredKey& key = kStoredKeys[i];
    if (!key.perSlot ? name == key.name
                     : name.size() > key.name.size() && name.substr(0, key.name.size()) == key.name &&
                           name[key.name.size()] != '0' &&
                           name.find_first_not_of("0123456789", key.name.size()) == std::string_view::npos)
      return i;
  }
  return kStoredKeys.size();
}

// A first-run value has the row's kind, and every row with one comes before every row without.
constexpr bool firstRunValuesComeFirstAndFitTheirKind() {
  bool seenWithout = false;
  for (const StoredKey& key : kStoredKeys) {
    const bool has = !std::holds_alternative<std::monostate>(key.firstRun);
    if (has && seenWithout) return false;
    seenWithout = seenWithout || !has;
    if (std::holds_alternative<std::int32_t>(key.firstRun) && key.kind != StoreKind::Int) return false;
    if (std::holds_alternative<float>(key.firstRun) && key.kind != StoreKind::Float) return false;
  }
  return true;
}
static_assert(firstRunValuesComeFirstAndFitTheirKind());

}  // namespace core::keys
