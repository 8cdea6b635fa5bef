/*
 * Each reader builds its own Scanner over the text, lets findField() advance it to the value of
 * the wanted key, and then reads that value as the type it expects. Fields ahead of the key are
 * skipped as whole values, so a key of the same name inside a nested object does not match. The
 * scan stops at the wanted value, so if a key occurs twice the first one counts.
 */
#include "online/json_fields.h"

#include <charconv>
#include <cstdint>

#include "engine/utf8.h"

namespace online {

namespace {

// The position only moves forward. A failed string() or skipValue() can leave it in the middle of
// a value, so callers give up instead of trying another reading.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}
  void space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
  }
  bool take(char c) {
    space();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Returns '\0' at the end of the text, which matches none of the characters the callers compare
  // it with.
  char peek() {
    space();
    return at_ < s_.size() ? s_[at_] : '\0';
  }
  std::optional<std::string> string() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= s_.size()) return std::nullopt;
      const char e = s_[at_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned v = 0;
          // Checked before the pointer to the fourth digit is formed, so the conversion never
          // reads past the text.
          if (s_.size() - at_ < 4) return std::nullopt;
          const auto [p, ec] = std::from_chars(s_.data() + at_, s_.data() + at_ + 4, v, 16);
          if (ec != std::errc{} || p != s_.data() + at_ + 4) return std::nullopt;
          at_ += 4;
          out += engine::utf8::encode(static_cast<char32_t>(v));
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }
  // Skips one value; false when it is malformed.
  bool skipValue(int depth = 0) {
    // Bounds the recursion, so deeply nested input fails instead of exhausting the stack.
    if (depth > 32) return false;
    const char c = peek();
    if (c == '"') return string().has_value();
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++at_;
      if (take(close)) return true;
      do {
        if (c == '{' && (!string() || !take(':'))) return false;
        if (!skipValue(depth + 1)) return false;
      } while (take(','));
      return take(close);
    }
    // Numbers, true, false and null end up here and run to the next delimiter. An empty run is an
    // error, which is how the trailing comma in [1,] is refused.
    const std::size_t start = at_;
    while (at_ < s_.size() && std::string_view(",}] \t\r\n").find(s_[at_]) == std::string_view::npos) ++at_;
    return at_ > start;
  }
  std::size_t at() const { return at_; }
  std::string_view rawToken() {
    space();
    const std::size_t start = at_;
    while (at_ < s_.size() && std::string_view(",}] \t\r\n").find(s_[at_]) == std::string_view::npos) ++at_;
    return s_.substr(start, at_ - start);
  }

 private:
  std::string_view s_;
  std::size_t at_ = 0;
};

// Positions the scanner at the value of `key`; false when the object is malformed or lacks it.
bool findField(Scanner& s, std::string_view key) {
  if (!s.take('{') || s.take('}')) return false;
  do {
    const auto name = s.string();
    if (!name || !s.take(':')) return false;
    if (*name == key) return true;
    if (!s.skipValue()) return false;
  } while (s.take(','));
  return false;
}

}  // namespace

std::string jsonQuoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : text) {
    // Unsigned, so the bytes of multi-byte UTF-8 characters count as 0x80 and above and pass
    // through unchanged, even where char is signed.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      out += "\\u00";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::optional<std::string> jsonString(std::string_view json, std::string_view key) {
  Scanner s(json);
  if (!findField(s, key) || s.peek() != '"') return std::nullopt;
  return s.string();
}

std::optional<long long> jsonInteger(std::string_view json, std::string_view key) {
  Scanner s(json);
  if (!findField(s, key)) return std::nullopt;
  const std::string_view token = s.rawToken();
  long long v = 0;
  const auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  // The number must fill the whole token and fit a long long: 12 is accepted, while 1.5 stops at
  // the point and gives nullopt, as does a quoted number.
  if (ec != std::errc{} || p != token.data() + token.size()) return std::nullopt;
  return v;
}

std::optional<std::string> jsonFirstInArray(std::string_view json, std::string_view key) {
  Scanner s(json);
  if (!findField(s, key) || !s.take('[')) return std::nullopt;
  // Leading space is skipped before the start is noted, so the returned slice begins at the value
  // itself. It is raw JSON: a string entry keeps its quotes and escapes.
  s.space();
  const std::size_t start = s.at();
  if (s.peek() == ']' || !s.skipValue()) return std::nullopt;
  return std::string(json.substr(start, s.at() - start));
}

}  // namespace online
