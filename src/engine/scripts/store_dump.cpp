#include "engine/scripts/store_dump.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <type_traits>

#include "engine/std_compat.h"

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
  if constexpr (std::is_same_v<Number, float>) {
    appendShortestFloat(out, value);
  } else {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
  }
}

}  // namespace

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t n) { return static_cast<unsigned char>(text[n]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t n = 2; n < length; ++n) {
    if (byte(n) < 0x80 || byte(n) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

namespace {

// Appends the escaped form of the first character (or stray byte) of `text`, which must not
// be empty; returns the bytes of `text` it took.
std::size_t escapeFirst(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  switch (text[0]) {
    case '\\': out += "\\\\"; return 1;
    case '\t': out += "\\t"; return 1;
    case '\n': out += "\\n"; return 1;
    case '\0': out += "\\0"; return 1;
    default: break;
  }
  const std::size_t length = utf8Length(text);
  if (length > 0) {
    out.append(text.substr(0, length));
    return length;
  }
  const auto byte = static_cast<unsigned char>(text[0]);
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
  return 1;
}

}  // namespace

std::string escapeDumpText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) at += escapeFirst(text.substr(at), out);
  return out;
}

namespace {

// As escapeFirst, and a control character that would act on a terminal (the C0 controls, DEL and
// the C1 controls U+0080 to U+009F) as the "\xNN" of each of its bytes.
std::size_t escapeFirstForMessage(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto hex = [&out](unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  };
  const auto first = static_cast<unsigned char>(text[0]);
  const bool c0 = (first < 0x20 && first != '\t' && first != '\n' && first != '\0') || first == 0x7F;
  if (c0) {
    hex(first);
    return 1;
  }
  if (first == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) >= 0x80 &&
      static_cast<unsigned char>(text[1]) <= 0x9F) {
    hex(first);
    hex(static_cast<unsigned char>(text[1]));
    return 2;
  }
  return escapeFirst(text, out);
}

}  // namespace

std::string excerptForMessage(std::string_view text) {
  constexpr std::size_t kMaxChars = 200;  // of the escaped form
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::string piece;
    const std::size_t taken = escapeFirstForMessage(text.substr(at), piece);
    if (out.size() + piece.size() > kMaxChars) break;
    out += piece;
    at += taken;
  }
  if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string formatStoreDump(const std::vector<StoreEntry>& entries) {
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
