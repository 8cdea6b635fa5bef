/*
 * Exercises a key-value store kept in an SQLite file, the text dump of its entries, and the
 * folders and files around it. Many cases share one path: write into a fresh temporary folder,
 * compare entries(), then close and open again to see that the file agrees with the memory. Damage
 * and refusals come from the side, through raw SQLite connections or rewritten bytes, and the
 * captured log lines show how the store took them. The order of steps matters: a store must be
 * closed before its main file alone is judged, and log capture begins after the set-up so that
 * only the tested calls are counted.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/scripts/store_dump.h"
#include "engine/store/corrupt_file.h"
#include "engine/store/store.h"
#include "engine/store/store_folder.h"
#include "engine/store_test_support.h"

namespace {

using engine::Store;
using engine::StoreEntry;
using engine::StoreKind;
using store_test::LogCapture;
using store_test::readBytes;
using store_test::runSql;
using store_test::TempFolder;
using store_test::writeBytes;

constexpr const char* kFileName = "store.sqlite3";

// Checks the file through a read-only connection of its own, apart from the store. SQLite answers
// a sound file with the single row "ok" and a damaged one with a row for each problem; the rows
// are joined, so comparing with "ok" is enough.
std::string integrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::string result;
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
        // Zero tells sqlite3_exec to go on with the next row; another value would stop it.
        return 0;
      },
      &result, nullptr);
  sqlite3_close(db);
  return result;
}

// Gives the bit pattern, so that values which compare equal can still be told apart: 0.0f gives 0,
// while -0.0f gives 0x80000000.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// These three builders leave the fields of the other kinds at zero or empty. That is what
// entries() is expected to return, and expectSameEntries compares all the fields, not just the one
// in use.
StoreEntry intEntry(std::string key, std::int32_t i) { return {std::move(key), StoreKind::Int, i, 0.0f, ""}; }
StoreEntry floatEntry(std::string key, float f) { return {std::move(key), StoreKind::Float, 0, f, ""}; }
StoreEntry stringEntry(std::string key, std::string s) {
  return {std::move(key), StoreKind::String, 0, 0.0f, std::move(s)};
}

// Equality that tells floats apart by their bits (0.0 from -0.0, NaN equal to itself).
void expectSameEntries(const std::vector<StoreEntry>& actual, const std::vector<StoreEntry>& expected) {
  // The sizes must match before the loop indexes both lists. A failed ASSERT returns from this
  // helper only; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t n = 0; n < actual.size(); ++n) {
    SCOPED_TRACE("entry " + std::to_string(n) + " key \"" + engine::escapeDumpText(expected[n].key) + "\"");
    EXPECT_EQ(actual[n].key, expected[n].key);
    EXPECT_EQ(actual[n].kind, expected[n].kind);
    EXPECT_EQ(actual[n].i, expected[n].i);
    EXPECT_EQ(bits(actual[n].f), bits(expected[n].f));
    EXPECT_EQ(actual[n].s, expected[n].s);
  }
}

// Writes through the setter of the entry's kind and ignores the other value fields, so a list of
// entries can serve both as input and as the expected result.
void writeEntry(Store& store, const StoreEntry& entry) {
  switch (entry.kind) {
    case StoreKind::Int: store.setInt(entry.key, entry.i); break;
    case StoreKind::Float: store.setFloat(entry.key, entry.f); break;
    case StoreKind::String: store.setString(entry.key, entry.s); break;
  }
}

// Each case writes something and then reads the key "k" in all the ways there are. A read of the
// wrong kind converts nothing: the string "17" gives 0 as an int. Only hasKey tells a stored zero
// or empty string from a key that is absent.
TEST(Store, ReadsGiveTheStoredKindOrZero) {
  struct Case {
    const char* name;
    std::function<void(Store&)> write;
    std::int32_t i;
    float f;
    std::string s;
    bool has;
  };
  const Case cases[] = {
      {"absent", [](Store&) {}, 0, 0.0f, "", false},
      {"int", [](Store& s) { s.setInt("k", -42); }, -42, 0.0f, "", true},
      {"float", [](Store& s) { s.setFloat("k", 2.5f); }, 0, 2.5f, "", true},
      {"string", [](Store& s) { s.setString("k", "hello"); }, 0, 0.0f, "hello", true},
      {"string of digits", [](Store& s) { s.setString("k", "17"); }, 0, 0.0f, "17", true},
      {"int zero", [](Store& s) { s.setInt("k", 0); }, 0, 0.0f, "", true},
      {"empty string", [](Store& s) { s.setString("k", ""); }, 0, 0.0f, "", true},
      {"other case only", [](Store& s) { s.setInt("K", 5); }, 0, 0.0f, "", false},
      {"longer key only", [](Store& s) { s.setInt("kk", 5); }, 0, 0.0f, "", false},
      {"deleted",
       [](Store& s) {
         s.setInt("k", 5);
         s.deleteKey("k");
       },
       0, 0.0f, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto store = Store::open(folder / kFileName);
    c.write(*store);
    EXPECT_EQ(store->getInt("k"), c.i);
    EXPECT_EQ(bits(store->getFloat("k")), bits(c.f));
    EXPECT_EQ(store->getString("k"), c.s);
    EXPECT_EQ(store->hasKey("k"), c.has);
  }
}

// Runs all nine pairs of kinds, a kind followed by itself included. A leftover of the first value
// would show as a second entry or as a field that is not zero.
TEST(Store, WritingAnotherKindReplacesTheValue) {
  const StoreEntry values[] = {intEntry("k", 7), floatEntry("k", 0.25f), stringEntry("k", "seven")};
  for (const StoreEntry& first : values) {
    for (const StoreEntry& second : values) {
      SCOPED_TRACE("from kind " + std::to_string(static_cast<int>(first.kind)) + " to kind " +
                   std::to_string(static_cast<int>(second.kind)));
      TempFolder folder;
      auto store = Store::open(folder / kFileName);
      writeEntry(*store, first);
      writeEntry(*store, second);
      expectSameEntries(store->entries(), {second});
      // When the second value is no int its i is 0, so going from 7 to "seven" also proves that
      // the old 7 can no longer be read.
      EXPECT_EQ(store->getInt("k"), second.i);
      EXPECT_EQ(store->getString("k"), second.s);
      // Closes the store first, so the next line reads what the file holds and not what this
      // object remembers.
      store.reset();
      expectSameEntries(Store::open(folder / kFileName)->entries(), {second});
    }
  }
}

TEST(Store, DeleteRemovesTheKeyForGood) {
  TempFolder folder;
  auto store = Store::open(folder / kFileName);
  store->setInt("Levels1", 3);
  store->setString("Levels2", "1/2/3/");
  store->deleteKey("Levels1");
  store->deleteKey("Levels9");  // absent: nothing happens
  EXPECT_FALSE(store->hasKey("Levels1"));
  EXPECT_TRUE(store->hasKey("Levels2"));
  store.reset();

  // The same check on a fresh object: a deletion made only in memory would bring Levels1 back
  // here.
  store = Store::open(folder / kFileName);
  expectSameEntries(store->entries(), {stringEntry("Levels2", "1/2/3/")});
  store->setFloat("Levels1", 1.5f);  // a deleted key can be written again
  store.reset();
  EXPECT_EQ(Store::open(folder / kFileName)->getFloat("Levels1"), 1.5f);
}

// A store thrown away after a run keeps every write like any other, but its thread syncs
// nothing: a synced twin written the same way meanwhile has synced its log.
TEST(Store, AnUnsyncedStoreKeepsEveryWriteAndNeverSyncs) {
  TempFolder folder;
  auto synced = Store::open(folder / "synced.sqlite3");
  auto unsynced = Store::openUnsynced(folder / kFileName);
  for (int i = 0; i < 3; ++i) {
    for (Store* store : {synced.get(), unsynced.get()}) {
      store->setInt("Levels" + std::to_string(i), i + 1);
      store->setString("LoadLanguage", "EN" + std::to_string(i));
    }
  }
  // The synced twin serves as the clock. Once its log has been synced, the other store has had
  // about as much time to do the same, so a count of zero there means something. The ten seconds
  // only bound the wait on a slow machine.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (synced->logSyncs() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  EXPECT_GT(synced->logSyncs(), 0);
  EXPECT_EQ(unsynced->logSyncs(), 0);
  unsynced.reset();
  EXPECT_EQ(integrityCheck(folder / kFileName), "ok");
  // Each pass wrote its own Levels key but the same LoadLanguage, so EN0 and EN1 were overwritten
  // and four entries remain of the six writes.
  auto reopened = Store::open(folder / kFileName);
  expectSameEntries(reopened->entries(), {intEntry("Levels0", 1), intEntry("Levels1", 2), intEntry("Levels2", 3),
                                          stringEntry("LoadLanguage", "EN2")});
}

// Between beginScratch and endScratch, changes are visible to reads but must not reach the disk,
// and the end must bring back the exact values from before, whether a key was added, changed,
// deleted or given another kind.
TEST(Store, AScratchSessionLeavesNoTraceInTheValuesOrTheFile) {
  const std::vector<StoreEntry> before = {intEntry("Coins", 50), stringEntry("Levels1", "1/2/"),
                                          floatEntry("Volume", 0.5f)};  // in key order, as entries() lists them
  struct Case {
    const char* name;
    std::function<void(Store&)> during;
    std::vector<StoreEntry> seen;  // what entries() shows inside the session
  };
  const Case cases[] = {
      {"nothing", [](Store&) {}, before},
      {"a new key",
       [](Store& s) { s.setInt("TanksKills", 9); },
       {intEntry("Coins", 50), stringEntry("Levels1", "1/2/"), intEntry("TanksKills", 9), floatEntry("Volume", 0.5f)}},
      {"a changed value",
       [](Store& s) { s.setInt("Coins", 75); },
       {intEntry("Coins", 75), stringEntry("Levels1", "1/2/"), floatEntry("Volume", 0.5f)}},
      {"another kind",
       [](Store& s) { s.setString("Volume", "loud"); },
       {intEntry("Coins", 50), stringEntry("Levels1", "1/2/"), stringEntry("Volume", "loud")}},
      {"a deleted key", [](Store& s) { s.deleteKey("Levels1"); }, {intEntry("Coins", 50), floatEntry("Volume", 0.5f)}},
      {"deleted and written again",
       [](Store& s) {
         s.deleteKey("Coins");
         s.setFloat("Coins", 1.5f);
       },
       {floatEntry("Coins", 1.5f), stringEntry("Levels1", "1/2/"), floatEntry("Volume", 0.5f)}},
      {"a second begin keeps the first start",
       [](Store& s) {
         s.setInt("Coins", 1);
         // If this call took a new starting point, endScratch would go back to Coins 1. It must go
         // back to 50, the value from before the first begin.
         s.beginScratch();
         s.setInt("Coins", 2);
       },
       {intEntry("Coins", 2), stringEntry("Levels1", "1/2/"), floatEntry("Volume", 0.5f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto store = Store::open(folder / kFileName);
    for (const StoreEntry& entry : before) writeEntry(*store, entry);
    const std::string file = readBytes(folder / kFileName);
    // The log is compared as well as the main file, because in WAL mode a commit goes to the log
    // first and could leave the main file unchanged.
    const std::string log = readBytes(folder / (std::string(kFileName) + "-wal"));

    store->beginScratch();
    EXPECT_TRUE(store->scratch());
    c.during(*store);
    expectSameEntries(store->entries(), c.seen);
    EXPECT_EQ(readBytes(folder / kFileName), file);
    EXPECT_EQ(readBytes(folder / (std::string(kFileName) + "-wal")), log);
    store->endScratch();
    EXPECT_FALSE(store->scratch());
    expectSameEntries(store->entries(), before);

    store->setInt("After", 1);  // writes reach the file again once the session is over
    store.reset();
    std::vector<StoreEntry> after = before;
    // "After" sorts before "Coins", so the front is its place in key order.
    after.insert(after.begin(), intEntry("After", 1));
    expectSameEntries(Store::open(folder / kFileName)->entries(), after);
  }
}

// Writes the values most likely to be bent on the way through the file: both ends of the int
// range, negative zero, a NaN with its own payload, embedded NULs, text that looks like SQL, and
// keys that differ only in case.
TEST(Store, ReopenKeepsEveryValueExactly) {
  const std::vector<StoreEntry> written = {
      intEntry("", 1),
      intEntry("Coins", std::numeric_limits<std::int32_t>::max()),
      intEntry("Lifes", std::numeric_limits<std::int32_t>::min()),
      floatEntry("Music", 0.1f),
      floatEntry("Score", -0.0f),
      floatEntry("Sound", std::numeric_limits<float>::denorm_min()),
      floatEntry("Third", 1.0f / 3.0f),
      floatEntry("big", std::numeric_limits<float>::max()),
      floatEntry("cold", -std::numeric_limits<float>::infinity()),
      floatEntry("nan", std::bit_cast<float>(std::uint32_t{0x7fc01234})),
      stringEntry("coins", "lower case is another key"),
      stringEntry("empty", ""),
      stringEntry("key\twith\ttabs\nand a newline", "value"),
      stringEntry("long", std::string(100000, 'x') + "end"),
      stringEntry("text", "tab\there\nline two\r\nback\\slash"),
      stringEntry("unicode", "Ünïcödé 日本語 Привіт 🎮"),
      stringEntry(std::string("with\0nul", 8), std::string("a\0b", 3)),
      stringEntry("x'); DROP TABLE kv; --", "'; DELETE FROM kv; --"),
      stringEntry("ключ", "значення"),
  };
  // The list above is grouped by kind, with "nan" before "coins", while entries() goes by key.
  // std::string compares as unsigned bytes, which is the order expected of the store.
  std::vector<StoreEntry> sorted = written;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  TempFolder folder;
  {
    auto store = Store::open(folder / kFileName);
    for (const StoreEntry& entry : written) writeEntry(*store, entry);
    expectSameEntries(store->entries(), sorted);
  }
  auto store = Store::open(folder / kFileName);
  expectSameEntries(store->entries(), sorted);
  EXPECT_EQ(store->getInt("Lifes"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(bits(store->getFloat("Music")), bits(0.1f));
  // The explicit lengths keep the NUL inside the strings. Cut at the NUL, the key would be "with"
  // and the value "a".
  EXPECT_EQ(store->getString(std::string("with\0nul", 8)), std::string("a\0b", 3));
  EXPECT_EQ(integrityCheck(folder / kFileName), "ok");
}

// The order goes by bytes and not by any language: capitals come before small letters, "a" before
// "a" with a NUL, that before "ab", and non-ASCII text after 0x7f. It must hold both in memory and
// after reopening.
TEST(Store, EntriesAreSortedInByteOrder) {
  const std::vector<std::string> sorted = {
      "", "A", "B", "Z", "a", std::string("a\0", 2), "ab", "b", "\x7f", "\xc3\xa9" /* é */, "\xe6\x97\xa5" /* 日 */};
  TempFolder folder;
  auto store = Store::open(folder / kFileName);
  // Writes the keys out of order yet each just once: with 11 keys, steps of 7 visit the indexes 0,
  // 7, 3, 10, 6, 2, 9, 5, 1, 8, 4. A list whose length is a multiple of 7 would leave keys out.
  for (std::size_t n = 0; n < sorted.size(); ++n) store->setInt(sorted[(n * 7) % sorted.size()], 1);
  const auto keysOf = [](const std::vector<StoreEntry>& entries) {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const StoreEntry& entry : entries) keys.push_back(entry.key);
    return keys;
  };
  EXPECT_EQ(keysOf(store->entries()), sorted);
  store.reset();
  EXPECT_EQ(keysOf(Store::open(folder / kFileName)->entries()), sorted);
}

// A line is key, kind and value with tabs between them. Floats take the short form that still
// names the same value, so 0.1f is written 0.1 and not 0.100000001, and negative zero keeps its
// sign.
TEST(StoreDump, FormatsOneLinePerEntry) {
  struct Case {
    StoreEntry entry;
    const char* line;
  };
  const Case cases[] = {
      {intEntry("Coins", 50), "Coins\tint\t50\n"},
      {intEntry("Low", std::numeric_limits<std::int32_t>::min()), "Low\tint\t-2147483648\n"},
      {floatEntry("f", 1.0f), "f\tfloat\t1\n"},
      {floatEntry("f", 0.5f), "f\tfloat\t0.5\n"},
      {floatEntry("f", 0.1f), "f\tfloat\t0.1\n"},
      {floatEntry("f", 1e10f), "f\tfloat\t1e+10\n"},
      {floatEntry("f", -0.0f), "f\tfloat\t-0\n"},
      {floatEntry("f", 16777216.0f), "f\tfloat\t16777216\n"},
      {floatEntry("f", std::numeric_limits<float>::infinity()), "f\tfloat\tinf\n"},
      {stringEntry("s", ""), "s\tstring\t\n"},
      {stringEntry("s", "a\tb\nc\\d"), "s\tstring\ta\\tb\\nc\\\\d\n"},
      {stringEntry("s", "日本語"), "s\tstring\t日本語\n"},
      {intEntry("key\twith\nbreaks\\", 1), "key\\twith\\nbreaks\\\\\tint\t1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(engine::formatStoreDump({c.entry}), c.line);
  }
}

// The dump sorts by itself, whatever order it is given. By first byte the keys here are B (0x42),
// a (0x61), b (0x62) and é (0xC3).
TEST(StoreDump, SortsEntriesByKeyBytes) {
  const std::vector<StoreEntry> entries = {stringEntry("b", "x"), intEntry("\xc3\xa9", 2), floatEntry("B", 2.0f),
                                           intEntry("a", 1)};
  EXPECT_EQ(engine::formatStoreDump(entries), "B\tfloat\t2\na\tint\t1\nb\tstring\tx\n\xc3\xa9\tint\t2\n");
  EXPECT_EQ(engine::formatStoreDump({}), "");
}

// Only bytes that would break a line or leave the text ambiguous are escaped; a carriage return
// passes unchanged. UTF-8 is judged sequence by sequence: in the cut example the first é stays and
// only the lone last byte becomes \xC3.
TEST(StoreDump, EscapesBackslashTabAndNewline) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"\\", "\\\\"},
      {"\t\n", "\\t\\n"},
      {"\\t", "\\\\t"},  // a backslash before a t stays told apart from a tab
      {"a\r\nb", "a\r\\nb"},
      // NUL and bytes outside well-formed UTF-8 become \0 and \xNN, so a dump is one line a row.
      {std::string("a\0b", 3), "a\\0b"},
      {"\xff\xfe", "\\xFF\\xFE"},
      {"\xc3\xa9 \xc3", "\xc3\xa9 \\xC3"},                   // a cut sequence
      {"\xc0\xaf", "\\xC0\\xAF"},                            // an overlong slash
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                   // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},          // beyond U+10FFFF
      {"\xf0\x9f\x98\x80\\x41", "\xf0\x9f\x98\x80\\\\x41"},  // a real \x stays apart from an escape
      {"Привіт\tсвіт", "Привіт\\tсвіт"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(engine::escapeDumpText(text), escaped) << text;
}

// The limit of 200 applies to the text after escaping, while the size in brackets is that of the
// original. Exactly 200 bytes pass whole; one more brings the cut and the note.
TEST(StoreDump, MessagesQuoteAtMost200EscapedBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"short", "short"},
      {std::string(200, 'a'), std::string(200, 'a')},
      {std::string(201, 'a'), std::string(200, 'a') + "... (201 bytes)"},
      // Escapes count in their escaped length and are never cut in half; nor is a character.
      {std::string(1000, '\xff'),
       [] {
         std::string out;
         // Each 0xFF byte takes four characters once escaped, so 50 of them fill the 200.
         for (int n = 0; n < 50; ++n) out += "\\xFF";
         return out + "... (1000 bytes)";
       }()},
      {"a" + std::string(150, '\t'), "a" +
                                         [] {
                                           std::string out;
                                           // The leading a and 99 escaped tabs make 1 + 2 * 99 =
                                           // 199. Another tab would need 201, so the excerpt ends
                                           // one short instead of splitting it.
                                           for (int n = 0; n < 99; ++n) out += "\\t";
                                           return out + "... (151 bytes)";
                                         }()},
      {[] {
         std::string in;
         for (int n = 0; n < 101; ++n) in += "\xc3\xa9";
         return in;
       }(),
       [] {
         std::string out;
         // At two bytes each, 100 characters fill the limit exactly. The 101st is dropped whole,
         // and the note gives 2 * 101 = 202 bytes.
         for (int n = 0; n < 100; ++n) out += "\xc3\xa9";
         return out + "... (202 bytes)";
       }()},
  };
  for (const auto& [text, excerpt] : cases) EXPECT_EQ(engine::excerptForMessage(text), excerpt);
}

// Messages may end up on a terminal, so control characters are written as escapes, even the
// well-formed two-byte ones such as U+009B. Its neighbour U+00A0 is printable and stays. The last
// check pins the dump, which lets the escape character through.
TEST(StoreDump, MessagesLetNoControlCharacterThroughButDumpsKeepTheirForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b[31mred\x07", "\\x1B[31mred\\x07"},  // a terminal's colour and bell
      {"a\rb\x7f", "a\\x0Db\\x7F"},
      {"\xc2\x9b"
       "2J",
       "\\xC2\\x9B2J"},                          // the one-character escape of the C1 set
      {"tab\tnl\n", "tab\\tnl\\n"},              // as the dumps write them
      {"\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},  // printable characters stay
  };
  for (const auto& [text, excerpt] : cases) EXPECT_EQ(engine::excerptForMessage(text), excerpt);
  EXPECT_EQ(engine::escapeDumpText("\x1b[31m"), "\x1b[31m") << "the dump format is unchanged";
}

// Each case makes a file that cannot serve as a store. Opening must rename it with its bytes
// untouched, start an empty store under the old name, and log one line that holds both paths and
// the reason.
TEST(Store, AnUnusableFileIsMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // part of the logged line
  };
  const Case cases[] = {
      {"garbage bytes",
       [](const std::filesystem::path& file) {
         std::string bytes;
         for (int n = 0; n < 300; ++n) bytes += "not a database, line " + std::to_string(n) + "\n";
         writeBytes(file, bytes);
       },
       "not a database"},
      {"an SQLite file of another program",
       [](const std::filesystem::path& file) {
         runSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 3);");
       },
       "another program"},
      {"a store table of another shape",
       [](const std::filesystem::path& file) {
         runSql(
             file,
             "PRAGMA application_id=1415007062; PRAGMA user_version=1;"
             "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID; INSERT INTO kv VALUES ('Coins', '5');");
       },
       "different shape"},
      {"a store with a damaged page",
       [](const std::filesystem::path& file) {
         {
           // The inner block closes the store before the bytes are read, so that the pages are in
           // the main file and not still in its log.
           auto store = Store::open(file);
           for (int n = 0; n < 400; ++n) store->setString("key" + std::to_string(n), std::string(60, 'v'));
         }
         std::string bytes = readBytes(file);
         // 400 values of 60 characters are 24,000 bytes of text alone, so more than four pages of
         // 4096 are expected. Without them the page overwritten below might not exist.
         ASSERT_GT(bytes.size(), 4u * 4096);
         // Overwrites bytes 8192 to 12287, the third page. The header in the first page stays
         // whole, so the file still passes for an SQLite database and the damage has to be found
         // further in.
         for (std::size_t at = std::size_t{2} * 4096; at < std::size_t{3} * 4096; ++at)
           bytes[at] = static_cast<char>(at * 31);
         writeBytes(file, bytes);
       },
       "malformed"},
      {"a truncated store",
       [](const std::filesystem::path& file) {
         {
           auto store = Store::open(file);
           for (int n = 0; n < 400; ++n) store->setString("key" + std::to_string(n), std::string(60, 'v'));
         }
         const std::string bytes = readBytes(file);
         // The header survives in the first half and still counts the pages that were cut off.
         writeBytes(file, bytes.substr(0, bytes.size() / 2));
       },
       "malformed"},
  };
  // "store.sqlite3.corrupt-YYYYMMDD-HHMMSS" and nothing more.
  const auto isMovedName = [](const std::string& name) {
    const std::string prefix = std::string(kFileName) + ".corrupt-";
    // A d stands for any digit and other characters for themselves. The length must match as well,
    // so a name that goes on with "-wal" or "-2" is not accepted.
    const std::string pattern = "dddddddd-dddddd";
    if (name.size() != prefix.size() + pattern.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t n = 0; n < pattern.size(); ++n) {
      const char c = name[prefix.size() + n];
      if (pattern[n] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != pattern[n]) return false;
    }
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / kFileName;
    c.make(file);
    const std::string badBytes = readBytes(file);

    // Begins only now, because some of the set-ups above open a store themselves and their lines
    // must not be counted.
    LogCapture log;
    auto store = Store::open(file);
    EXPECT_TRUE(store->entries().empty());
    store->setInt("Coins", 50);
    store.reset();
    // The replacement must open as a normal store. If it were moved aside too, the checks below
    // would find two moved names and two errors.
    EXPECT_EQ(Store::open(file)->getInt("Coins"), 50);

    std::vector<std::string> moved;
    for (const std::string& name : folder.names()) {
      if (isMovedName(name)) moved.push_back(name);
    }
    ASSERT_EQ(moved.size(), 1u) << "folder holds: " << testing::PrintToString(folder.names());
    EXPECT_EQ(readBytes(folder / moved[0]), badBytes);
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find((folder / moved[0]).string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
}

// Another program's database left with its log unwritten into it (its connection skipped the
// copy at close); `sql` runs in WAL mode.
void makeForeignWithLog(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Otherwise the last connection to close would copy the log into the file and delete it, and the
  // log is what the callers need.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, ("PRAGMA journal_mode=WAL;" + sql).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
}

TEST(Store, AForeignLogBesideAGoodStoreGoesAsideAloneAndTheStoreStays) {
  TempFolder folder;
  const auto file = folder / kFileName;
  // The store closes at the end of this statement. That puts 777 into the main file and removes
  // the log, and copy_file below needs the name free, since it refuses to overwrite.
  Store::open(file)->setInt("Coins", 777);
  makeForeignWithLog(folder / "other.db", "CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES ('ann');");
  std::filesystem::copy_file(folder / "other.db-wal", file.string() + "-wal");
  const std::string foreignLog = readBytes(file.string() + "-wal");

  LogCapture log;
  auto store = Store::open(file);
  EXPECT_EQ(store->getInt("Coins"), 777);
  store->setInt("Coins", 778);
  store.reset();
  EXPECT_EQ(Store::open(file)->getInt("Coins"), 778);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("moved the log"), std::string::npos) << log.errors()[0];
  std::vector<std::string> moved;
  for (const std::string& name : folder.names()) {
    if (name.find(".corrupt-") != std::string::npos) moved.push_back(name);
  }
  ASSERT_EQ(moved.size(), 1u) << testing::PrintToString(folder.names());
  // The one moved name ends in -wal, so it was the log that went, and the store's own file kept
  // its place.
  EXPECT_EQ(moved[0].substr(moved[0].size() - 4), "-wal");
  EXPECT_EQ(readBytes(folder / moved[0]), foreignLog);
}

TEST(Store, AForeignFileWithItsOwnLogGoesAsideWithIt) {
  TempFolder folder;
  const auto file = folder / kFileName;
  makeForeignWithLog(file, "CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES ('ann');");

  LogCapture log;
  EXPECT_TRUE(Store::open(file)->entries().empty());
  std::vector<std::string> moved;
  for (const std::string& name : folder.names()) {
    if (name.find(".corrupt-") != std::string::npos) moved.push_back(name);
  }
  // The file and its log under one new name: the moved copy still opens with its table.
  ASSERT_EQ(moved.size(), 2u) << testing::PrintToString(folder.names());
  // Relies on names() listing the main file before the longer name of its log.
  EXPECT_EQ(moved[1], moved[0] + "-wal");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / moved[0]).c_str(), &db), SQLITE_OK);
  // The table was written to the log alone, so the query succeeds only if SQLite finds the log
  // under the name that belongs to the moved file.
  EXPECT_EQ(sqlite3_exec(db, "SELECT name FROM scores", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Closing right after a write meets the store's thread in the middle of its sync: the close
// must still end (a notice lost while the sync ran once left it waiting for good) and keep the
// write.
TEST(Store, ClosingRightAfterAWriteEndsAndKeepsIt) {
  TempFolder folder;
  const auto file = folder / kFileName;
  // Many rounds, because the close has to meet the store's thread at different moments of its
  // work. The store is closed at the end of each pass, and a close that waits for good would show
  // as a test that never ends.
  for (int round = 0; round < 300; ++round) {
    auto store = Store::open(file);
    store->setInt("Coins", round);
    if (round % 3 == 0) store->setInt("Kaska", round);  // a second commit while the first syncs
  }
  EXPECT_EQ(Store::open(file)->getInt("Coins"), 299);
}

// One bad row must not condemn the file: its key counts as absent, a single line names it, and the
// other values load as usual.
TEST(Store, AMalformedRowCostsOnlyItsOwnKey) {
  // After the key come the kind (0 int, 1 float, 2 string), the int, the float's bits and the
  // text. The two ints lie one step outside the 32-bit range, and 4294967296 is the first value
  // that needs a 33rd bit.
  const char* rows[] = {
      "('Odd', 7, 1, NULL, NULL)",           // unknown kind
      "('Odd', 0, 2147483648, NULL, NULL)",  // beyond the int range
      "('Odd', 0, -2147483649, NULL, NULL)",
      "('Odd', 0, NULL, NULL, NULL)",        // an int without its value
      "('Odd', 1, NULL, 4294967296, NULL)",  // more than 32 float bits
      "('Odd', 1, NULL, -1, NULL)",
      "('Odd', 2, NULL, NULL, NULL)",  // a string without its text
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    TempFolder folder;
    const auto file = folder / kFileName;
    Store::open(file)->setInt("Coins", 4321);
    runSql(file, std::string("PRAGMA ignore_check_constraints=ON; INSERT INTO kv VALUES ") + row + ";");

    LogCapture log;
    auto store = Store::open(file);
    expectSameEntries(store->entries(), {intEntry("Coins", 4321)});
    EXPECT_FALSE(store->hasKey("Odd"));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("Odd"), std::string::npos) << log.errors()[0];
    // The side files are there because the store is still open. What counts is that no moved-aside
    // copy has appeared.
    EXPECT_EQ(folder.names(),
              std::vector<std::string>({kFileName, std::string(kFileName) + "-shm", std::string(kFileName) + "-wal"}));
    store->setInt("Odd", 3);  // writing the key again replaces the bad row
    store.reset();
    expectSameEntries(Store::open(file)->entries(), {intEntry("Coins", 4321), intEntry("Odd", 3)});
  }
}

TEST(Store, ItsThreadCopiesTheLogIntoTheMainFileWithoutAWrite) {
  TempFolder folder;
  const auto file = folder / kFileName;
  auto store = Store::open(file);
  for (int n = 1; n <= 600; ++n) store->setInt("Coins", n);  // several hundred pages of log
  store->checkpointSoon();
  // The main file alone, copied without its log, shows the last value once the copy is done.
  const auto mainFileAlone = [&] {
    // The copy gets a folder of its own without the log. Read in place, SQLite would take the
    // value from the log and show 600 before any copying was done.
    TempFolder copy;
    std::filesystem::copy_file(file, copy / kFileName);
    sqlite3* db = nullptr;
    sqlite3_open_v2((copy / kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT ival FROM kv WHERE key = 'Coins'", -1, &query, nullptr);
    // Gives -1 also when the query cannot run, as with a file copied halfway through a change, and
    // the loop below simply tries again.
    const int coins = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return coins;
  };
  int seen = -1;
  // The thread does its work in the background, so the test looks again every 20 ms, at most 500
  // times, which gives it about ten seconds.
  for (int attempt = 0; attempt < 500 && seen != 600; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    seen = mainFileAlone();
  }
  EXPECT_EQ(seen, 600);
  EXPECT_EQ(store->getInt("Coins"), 600);
}

// SQLite takes a file of no length for a new database, so it is filled where it lies, with nothing
// moved aside and no error line. Opening read only refuses the same file.
TEST(Store, AnEmptyFileBecomesAStoreInPlace) {
  TempFolder folder;
  writeBytes(folder / kFileName, "");
  LogCapture log;
  Store::open(folder / kFileName)->setString("PlayerName", "Ann");
  EXPECT_EQ(Store::open(folder / kFileName)->getString("PlayerName"), "Ann");
  EXPECT_TRUE(log.errors().empty());
  EXPECT_EQ(folder.names(), std::vector<std::string>{kFileName});
}

// Opening a store does not create its folder. The exception must name the path, and nothing may be
// left behind.
TEST(Store, OpenThrowsWhenNoStoreCanBeCreated) {
  TempFolder folder;
  const auto file = folder / "missing" / kFileName;
  try {
    Store::open(file);
    FAIL() << "expected an exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(folder.names().empty());
}

// A file that is busy is not a broken one. Opening must fail with an exception and leave the file
// where it is; moving it aside would take it away from the program that is using it.
TEST(Store, AFileLockedByAnotherConnectionIsLeftAlone) {
  TempFolder folder;
  const auto file = folder / kFileName;
  Store::open(file)->setInt("Coins", 70);
  const auto namesBefore = folder.names();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode keeps
  // them out altogether.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_THROW(Store::open(file), std::runtime_error);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(folder.names(), namesBefore);
  EXPECT_EQ(Store::open(file)->getInt("Coins"), 70);
}

// A refused write leaves the old value in memory as well as in the file. The log gets one line for
// a key until a write of that key succeeds, after which a new failure is reported again.
TEST(Store, AFailedWriteLogsOncePerKeyAndKeepsTheOldValue) {
  TempFolder folder;
  const auto file = folder / kFileName;
  auto store = Store::open(file);
  store->setInt("Coins", 50);
  store->setInt("Kaska", 5);
  // Another connection makes the file refuse two particular writes.
  const std::string refuse =
      "CREATE TRIGGER refuse_coins BEFORE INSERT ON kv WHEN NEW.key = 'Coins' BEGIN SELECT RAISE(ABORT, 'refused'); "
      "END;"
      "CREATE TRIGGER refuse_kaska BEFORE DELETE ON kv WHEN OLD.key = 'Kaska' BEGIN SELECT RAISE(ABORT, 'refused'); "
      "END;";
  runSql(file, refuse);

  LogCapture log;
  store->setInt("Coins", 60);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("Coins"), std::string::npos) << log.errors()[0];
  // A screen that retries every frame: the same key stays silent, of any kind.
  for (int frame = 0; frame < 1000; ++frame) store->setInt("Coins", 61 + frame);
  store->setString("Coins", "sixty");
  EXPECT_EQ(log.errors().size(), 1u);
  store->deleteKey("Kaska");
  store->deleteKey("Kaska");
  // One line for Coins and one for Kaska; refused deletes fall silent after the first in the same
  // way as refused writes.
  EXPECT_EQ(log.errors().size(), 2u);
  store->setInt("Timer", 4);  // other keys still write
  EXPECT_EQ(log.errors().size(), 2u);

  const std::vector<StoreEntry> expected = {intEntry("Coins", 50), intEntry("Kaska", 5), intEntry("Timer", 4)};
  expectSameEntries(store->entries(), expected);
  // Opens again to compare the file with the same list, so memory and disk must agree on what was
  // refused.
  store.reset();
  store = Store::open(file);
  expectSameEntries(store->entries(), expected);

  runSql(file, "DROP TRIGGER refuse_coins; DROP TRIGGER refuse_kaska;");
  store->setInt("Coins", 60);
  store->deleteKey("Kaska");
  EXPECT_EQ(log.errors().size(), 2u);
  // After a success the next failure of the key is news again.
  runSql(file, refuse);
  store->setInt("Coins", 70);
  store->setInt("Coins", 71);
  // Writing 70 adds the third line and 71 adds none. The last successful value, 60, is what the
  // file must hold below.
  EXPECT_EQ(log.errors().size(), 3u);
  store.reset();
  expectSameEntries(Store::open(file)->entries(), {intEntry("Coins", 60), intEntry("Timer", 4)});
}

// The hook that copies the file elsewhere (the browser's storage) must see every committed
// change and only those: a missed call loses a write on reload, a call for a refused write
// would copy a file that did not change.
TEST(Store, TheAfterWriteHookFollowsEveryCommittedChangeOnly) {
  TempFolder folder;
  const auto file = folder / kFileName;
  auto store = Store::open(file);
  std::vector<std::string> seen;  // the keys as the hook sees them: the value is already readable
  std::string last;
  store->setAfterWrite([&] { seen.push_back(last + "=" + std::to_string(store->getInt(last))); });
  auto set = [&](const std::string& key, std::int32_t value) {
    // Must be set before the write, because the hook runs inside setInt and reads the key named
    // here.
    last = key;
    store->setInt(key, value);
  };
  set("Coins", 5);
  set("Coins", 5);  // the value it holds: nothing written
  set("Coins", 6);
  last = "Level";
  store->setString("Level", "x");
  store->setFloat("Level", 0.5f);
  store->deleteKey("Level");
  store->deleteKey("Absent");  // nothing to remove
  // Seven changes give five calls: the repeated 5 and the absent key write nothing. Level shows 0
  // three times because getInt gives 0 for a string, for a float and for a key that is gone.
  EXPECT_EQ(seen, (std::vector<std::string>{"Coins=5", "Coins=6", "Level=0", "Level=0", "Level=0"}));

  runSql(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'Coins' BEGIN SELECT RAISE(ABORT, 'no'); END;");
  LogCapture log;
  set("Coins", 7);  // refused: no call
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(store->getInt("Coins"), 6);

  // An empty function takes the hook away; the write that follows must work without one.
  store->setAfterWrite(nullptr);
  set("Other", 1);  // no hook: fine
  EXPECT_EQ(seen.size(), 5u);
}

// Both missing levels are created, and asking again for the same folder changes nothing.
TEST(StoreFolder, CreatesTheGivenFolder) {
  TempFolder folder;
  const auto wanted = folder / "a" / "b";
  EXPECT_EQ(engine::storeFolder(wanted), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  EXPECT_EQ(engine::storeFolder(wanted), wanted);  // an existing folder is fine
}

TEST(StoreFolder, DefaultsToTheUsersDataFolder) {
  TempFolder folder;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before the variable is changed, since setenv may make the pointer from getenv invalid.
  // After that, the pointer serves only to tell whether the variable was set at all.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  const auto found = engine::storeFolder(std::nullopt);
  old ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

  // The two folder names are added below the user's data folder, and the folder exists by the time
  // the call returns.
  EXPECT_EQ(found, folder / "TankWaves" / "tankwaves");
  EXPECT_TRUE(std::filesystem::is_directory(found));
}

namespace {

// Sets environment variables for one scope; each comes back as it was (or unset).
class ScopedEnvironment {
 public:
  // Keeps a copy of each old value before setting the new one. Name a variable once per scope: the
  // values go back in the same order, so a second entry would bring back the first new value.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      ::setenv(name, value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    // A variable that did not exist is removed again, which is not the same as leaving it empty.
    for (const auto& [name, value] : saved_) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  // A copy would put the environment back a second time, perhaps over values set later.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Name and old value; no value means that the variable was unset. The names are kept as
  // pointers, so they must outlive the object, as string literals do.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

// The XDG rule: an empty or relative XDG_DATA_HOME counts as unset (SDL would take it as it is:
// "/TankWaves", or a folder under wherever the game was started).
TEST(StoreFolder, AnEmptyOrRelativeXdgDataHomeIsIgnored) {
  for (const char* xdg : {"", "relative/data", "./here", "~/data"}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=\"") + xdg + "\"");
    TempFolder folder;
    const auto home = folder / "home";
    std::filesystem::create_directory(home);
    const auto started = std::filesystem::current_path();
    // Moves into the temporary folder, so that a relative path wrongly taken as it is would create
    // something there, where the listing below would show it.
    std::filesystem::current_path(folder.path());
    LogCapture log;
    std::filesystem::path found;
    {
      // Lives only for the one call, so both variables are back before anything is checked.
      ScopedEnvironment env{{"XDG_DATA_HOME", xdg}, {"HOME", home.string()}};
      found = engine::storeFolder(std::nullopt);
    }
    std::filesystem::current_path(started);
    // With the variable ignored, the path falls back to .local/share under HOME. The value
    // "~/data" counts as relative too, because only a shell expands the tilde.
    EXPECT_EQ(found, home / ".local" / "share" / "TankWaves" / "tankwaves");
    EXPECT_TRUE(std::filesystem::is_directory(found));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"home"}) << "nothing under the current folder";
    const auto lines = log.all();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("XDG_DATA_HOME") != std::string::npos; }));
  }
}

// A store that is a symbolic link is followed; the file behind it is changed in mode only when it
// lies in the data folder, and the log says where the link points.
TEST(Store, AStoreThatIsALinkKeepsTheModeOfAFileOutsideTheFolder) {
  namespace fs = std::filesystem;
  const fs::perms shared =
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  const fs::perms privateFile = fs::perms::owner_read | fs::perms::owner_write;
  for (const bool outside : {true, false}) {
    SCOPED_TRACE(outside ? "a file outside the folder" : "a file in the folder");
    TempFolder folder;
    fs::create_directory(folder / "data");
    fs::create_directory(folder / "elsewhere");
    const fs::path real = outside ? folder / "elsewhere" / "save.db" : folder / "data" / "save.db";
    Store::open(real)->setInt("Coins", 321);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      // Makes the file and such side files as exist readable by everyone, so that a change of mode
      // by the next opening can be seen.
      if (fs::exists(real.string() + suffix)) fs::permissions(real.string() + suffix, shared);
    }
    const fs::path link = folder / "data" / kFileName;
    fs::create_symlink(real, link);

    LogCapture log;
    auto store = Store::open(link);
    EXPECT_EQ(store->getInt("Coins"), 321);
    store->setInt("Coins", 322);
    // The target outside the folder keeps 0644, while the one inside is narrowed to 0600.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, outside ? shared : privateFile);
    const auto lines = log.all();
    const auto said = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("is a link to") != std::string::npos; });
    // Must hold before the next lines look into the found element, as end() may not be
    // dereferenced.
    ASSERT_NE(said, lines.end());
    EXPECT_NE(said->find(real.string()), std::string::npos) << *said;
    // Compares the presence of the words with the case itself, so they must appear for the outside
    // file and be missing for the inside one.
    EXPECT_EQ(said->find("outside the data folder") != std::string::npos, outside) << *said;
    store.reset();
    // The link must not have been replaced by a plain file, and the new value must be in the file
    // it points to.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Store::open(real)->getInt("Coins"), 322);
  }
}

TEST(StoreFolder, TheGamesFoldersAndFilesAreTheOwnersAloneWhateverTheUmask) {
  namespace fs = std::filesystem;
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  const fs::perms privateFolder = fs::perms::owner_all;
  const fs::perms privateFile = fs::perms::owner_read | fs::perms::owner_write;
  // The masks pull in both directions. With 0 nothing is taken away, so a default mode would be
  // open to all; with 0277 a folder asked for as 0700 would come out as 0500, without the owner's
  // write bit. The modes must therefore be exact whatever the mask.
  for (const mode_t mask : {mode_t{0000}, mode_t{0022}, mode_t{0277}}) {
    // The number is printed in decimal: 0022 shows as 18 and 0277 as 191.
    SCOPED_TRACE("umask " + std::to_string(mask));
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    // The mask belongs to the whole process, so it covers only the calls that create things and is
    // put back before the checks.
    const mode_t old = ::umask(mask);
    const fs::path data = engine::storeFolder(folder / "data" / "nested");
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    const fs::path preferred = engine::storeFolder(std::nullopt);
    saved ? ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    auto store = Store::open(data / kFileName);
    store->setInt("Coins", 1);
    ::umask(old);

    EXPECT_EQ(mode(folder / "data"), privateFolder);
    EXPECT_EQ(mode(data), privateFolder);
    EXPECT_EQ(mode(preferred), privateFolder);
    EXPECT_EQ(mode(folder.path()), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read)
        << "a folder the game did not create keeps its mode";
    // The store is still open here, which is why its two side files exist and can be checked.
    for (const char* name : {kFileName, "store.sqlite3-wal", "store.sqlite3-shm"}) {
      EXPECT_EQ(mode(data / name), privateFile) << name;
    }
  }
  // A store of an older version, readable by everyone, becomes private when it opens.
  TempFolder folder;
  Store::open(folder / kFileName)->setInt("Coins", 1);
  fs::permissions(folder / kFileName,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  auto store = Store::open(folder / kFileName);
  EXPECT_EQ(mode(folder / kFileName), privateFile);
}

// All three moves use the same moment, so the names collide and the search for a free one has to
// count up. Side files must follow their main file to the same new name.
TEST(CorruptFile, MovesTheFileAndItsSideFilesToAFreeName) {
  TempFolder folder;
  std::tm local{};
  local.tm_year = 2024 - 1900;
  // Months count from 0, so 2 is March, the 03 in the stamp below. The time is built as local
  // time, which is what the stamp shows.
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 6;
  local.tm_min = 7;
  local.tm_sec = 8;
  // A negative value lets mktime find out whether summer time applies; a wrong guess could shift
  // the hour in the stamp.
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  const std::string stamp = "store.sqlite3.corrupt-20240305-060708";

  writeBytes(folder / kFileName, "first");
  writeBytes(folder / "store.sqlite3-wal", "first wal");
  EXPECT_EQ(engine::moveCorruptFileAside(folder / kFileName, when), folder / stamp);

  writeBytes(folder / kFileName, "second");
  writeBytes(folder / "store.sqlite3-shm", "second shm");
  EXPECT_EQ(engine::moveCorruptFileAside(folder / kFileName, when), folder / (stamp + "-2"));

  // A name counts as taken when only one of its side files exists.
  writeBytes(folder / (stamp + "-3-wal"), "stray");
  writeBytes(folder / kFileName, "third");
  // -2 belongs to the second file and the stray log blocks -3, so the third file gets -4. Taking
  // -3 would pair it with a log that is not its own.
  EXPECT_EQ(engine::moveCorruptFileAside(folder / kFileName, when), folder / (stamp + "-4"));

  // Listed in byte order: digits come before the w of "-wal", so the first file's log is last.
  const std::vector<std::string> expected = {stamp,        stamp + "-2",  stamp + "-2-shm", stamp + "-3-wal",
                                             stamp + "-4", stamp + "-wal"};
  EXPECT_EQ(folder.names(), expected);
  EXPECT_EQ(readBytes(folder / stamp), "first");
  EXPECT_EQ(readBytes(folder / (stamp + "-wal")), "first wal");
  EXPECT_EQ(readBytes(folder / (stamp + "-2")), "second");
  EXPECT_EQ(readBytes(folder / (stamp + "-2-shm")), "second shm");
  EXPECT_EQ(readBytes(folder / (stamp + "-4")), "third");
}

}  // namespace
