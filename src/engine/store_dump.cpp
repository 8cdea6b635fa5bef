/*
 * Turns store entries into text sorted by key, one line each: key, kind and value with tabs
 * between. Keys and string values are escaped, so a tab or newline inside them can't be mistaken
 * for a separator.
 */
#include "engine/store_dump.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace engine {
namespace {

const char* kindName(StoreKind kind) {
  switch (kind) {
    case StoreKind::Int: return "int";
    case StoreKind::Float: return "float";
    case StoreKind::String: return "string";
  }
  return "?";
}

template <typename Number>
void appendNumber(std::string& out, Number value) {
  char text[64];
  // to_chars ignores the locale, writes a float in the shortest form that reads back the same, and
  // adds no terminating zero, hence the explicit end.
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

}  // namespace

std::string escapeDumpText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Doubled so that a backslash followed by the letter n stays distinct from an escaped
      // newline.
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string formatStoreDump(const std::vector<StoreEntry>& entries) {
  // Sorting pointers leaves the caller's entries in place and copies no strings.
  std::vector<const StoreEntry*> sorted;
  sorted.reserve(entries.size());
  for (const StoreEntry& entry : entries) sorted.push_back(&entry);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const StoreEntry* a, const StoreEntry* b) { return a->key < b->key; });

  std::string out;
  for (const StoreEntry* entry : sorted) {
    out += escapeDumpText(entry->key);
    out += '\t';
    out += kindName(entry->kind);
    out += '\t';
    switch (entry->kind) {
      case StoreKind::Int: appendNumber(out, entry->i); break;
      case StoreKind::Float: appendNumber(out, entry->f); break;
      case StoreKind::String: out += escapeDumpText(entry->s); break;
    }
    out += '\n';
  }
  return out;
}

}  // namespace engine
