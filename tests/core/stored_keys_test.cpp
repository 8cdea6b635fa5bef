// The table of stored keys: the README's table lists the same rows in the same order, and a key
// is found by its name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/powerup_kinds.h"
#include "core/stored_keys.h"

using core::keys::kStoredKeys;
using core::keys::StoredKey;

namespace {

// A row as the README writes it: the cells between the pipes, trimmed.
using Cells = std::vector<std::string>;

Cells cellsOf(const std::string& line) {
  Cells cells;
  std::istringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The rows of the table under the README's "Stored keys" heading, without its head.
std::vector<Cells> readmeRows() {
  std::ifstream in(std::filesystem::path(TANKWAVES_SOURCE_DIR) / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto from = readme.find("\n### Stored keys\n");
  if (from == std::string::npos) return {};
  const auto to = readme.find("\n#", from + 1);
  std::istringstream lines(readme.substr(from, to - from));
  std::vector<Cells> rows;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("| `", 0) == 0) rows.push_back(cellsOf(line));
  return rows;
}

std::string kindName(engine::StoreKind kind) {
  switch (kind) {
    case engine::StoreKind::Int: return "integer";
    case engine::StoreKind::Float: return "float";
    case engine::StoreKind::String: return "string";
  }
  return "?";
}

std::string firstRunText(const core::keys::FirstRun& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(*f));
    return text;
  }
  return "none";
}

// The row as the README must write it.
Cells expectedCells(const StoredKey& key) {
  return {"`" + std::string(key.name) + (key.perSlot ? "<n>" : "") + "`", kindName(key.kind),
          firstRunText(key.firstRun), key.owner == core::keys::KeyOwner::StorePanel ? "store panel" : "game",
          std::string(key.meaning)};
}

}  // namespace

TEST(StoredKeys, TheReadmeListsEveryRowOfTheTableInItsOrderAndNoOther) {
  const std::vector<Cells> readme = readmeRows();
  ASSERT_FALSE(readme.empty()) << "no table under \"### Stored keys\" in the README";
  // Both directions by name first, so a missing or extra row is named as such.
  for (const StoredKey& key : kStoredKeys) {
    const std::string name = expectedCells(key)[0];
    bool listed = false;
    for (const Cells& row : readme) listed = listed || (!row.empty() && row[0] == name);
    EXPECT_TRUE(listed) << name << " is in the code's table but not in the README's";
  }
  for (const Cells& row : readme) {
    bool known = false;
    for (const StoredKey& key : kStoredKeys) known = known || expectedCells(key)[0] == row[0];
    EXPECT_TRUE(known) << row[0] << " is in the README's table but not in the code's";
  }
  // Then row by row, every cell.
  ASSERT_EQ(readme.size(), kStoredKeys.size());
  for (std::size_t i = 0; i < readme.size(); ++i)
    EXPECT_EQ(readme[i], expectedCells(kStoredKeys[i])) << "row " << i + 1;
}

TEST(StoredKeys, EachPowerupStockAndSlotKeyIsFoundByItsName) {
  using core::keys::storedKeyIndex;
  for (const core::PowerupKind& kind : core::kPowerups) {
    const std::size_t row = storedKeyIndex(kind.key);
    ASSERT_LT(row, kStoredKeys.size()) << kind.key;
    EXPECT_EQ(kStoredKeys[row].name, kind.key);
  }
  struct Case {
    const char* name;
    bool slot;
  };
  for (const Case c :
       {Case{"Levels1", true}, Case{"Levels12", true}, Case{"Levels", false}, Case{"Levels01", false},
        Case{"Levels1x", false}, Case{"LevelsEditLoad", false}, Case{"BestWaveNew15", true},
        Case{"MostKillsClassic45", true}, Case{"BestScoreClassic", false}, Case{"BestScoreClassic07", false}}) {
    const std::size_t row = storedKeyIndex(c.name);
    EXPECT_EQ(row < kStoredKeys.size() && kStoredKeys[row].perSlot, c.slot) << c.name;
  }
  EXPECT_EQ(storedKeyIndex("Unknown"), kStoredKeys.size());
}
