/*
 * Recognises PostgreSQL addresses and finds the places in them that hold a password, so that an
 * address can be shown with those parts masked. passwordSpans() gives (offset, length) pairs into
 * the original text, from the user part and from `password` parameters in the query, and
 * maskedAddress() replaces them. A text without one of the two schemes has no spans and comes back
 * unchanged.
 */
#include "server/connection_string.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

std::size_t schemeLength(const std::string& text) {
  for (const char* scheme : {"postgresql://", "postgres://"}) {
    const std::string s(scheme);
    if (text.size() >= s.size() && std::equal(s.begin(), s.end(), text.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        }))
      return s.size();
  }
  return 0;
}

}  // namespace

bool isPostgresAddress(const std::string& text) { return schemeLength(text) > 0; }

std::vector<std::pair<std::size_t, std::size_t>> passwordSpans(const std::string& address) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  const std::size_t start = schemeLength(address);
  if (start == 0) return spans;
  // The authority runs to the first '/', '?' or '#'; its user part to the last '@' in it.
  const std::size_t authorityEnd = std::min(address.find_first_of("/?#", start), address.size());
  const std::size_t at = address.rfind('@', authorityEnd);
  if (at != std::string::npos && at >= start) {
    const std::size_t colon = address.find(':', start);
    if (colon != std::string::npos && colon < at) spans.emplace_back(colon + 1, at - colon - 1);
  }
  const std::size_t query = address.find('?', start);
  if (query == std::string::npos) return spans;
  for (std::size_t p = query + 1; p < address.size();) {
    std::size_t end = address.find('&', p);
    if (end == std::string::npos) end = address.size();
    const std::size_t equals = address.find('=', p);
    if (equals != std::string::npos && equals < end) {
      std::string key = address.substr(p, equals - p);
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
      if (key == "password") spans.emplace_back(equals + 1, end - equals - 1);
    }
    // Steps past the '&'; after the last parameter p lies beyond size(), which ends the loop.
    p = end + 1;
  }
  return spans;
}

std::string maskedAddress(const std::string& address) {
  auto spans = passwordSpans(address);
  std::string out = address;
  // From the last span back, so that the earlier ones keep their places.
  std::sort(spans.rbegin(), spans.rend());
  for (const auto& [at, length] : spans) out.replace(at, length, "***");
  return out;
}

}  // namespace server
