/*
 * onCreate fills in absent keys, while the two GetHtmlFromUri methods form a separate probe that
 * cuts or pads a page to a fixed number of characters.
 */
#include "core/prefs_check.h"

#include <variant>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/platform/http_client.h"
#include "engine/utf8.h"

namespace core {

void PrefsCheck::onCreate() {
  engine::Store& store = engine().store();
  for (const keys::StoredKey& key : keys::kStoredKeys) {
    // monostate marks a key without a first-run value, which stays absent.
    if (std::holds_alternative<std::monostate>(key.firstRun) || store.hasKey(key.name)) continue;
    if (const auto* value = std::get_if<std::int32_t>(&key.firstRun)) store.setInt(key.name, *value);
    if (const auto* value = std::get_if<float>(&key.firstRun)) store.setFloat(key.name, *value);
  }
}

std::string PrefsCheck::GetHtmlFromUri(const std::string& resource) {
  return GetHtmlFromUri(engine().http(), resource);
}

std::string PrefsCheck::GetHtmlFromUri(engine::HttpClient& client, const std::string& resource) {
  std::string result;
  // At most four bytes a character: enough body for the characters the probe keeps.
  const engine::HttpClient::Response response = client.get(resource, std::size_t{4} * kProbeCharacters);
  // Returns before the padding, so a failure gives an empty string and not 80 NULs.
  if (!response.ok || response.status < 200 || response.status > 298) return result;
  std::size_t at = 0;
  int characters = 0;
  while (at < response.body.size() && characters < kProbeCharacters) {
    std::size_t length = 1;
    // decode reports in length the bytes it took; a two-byte letter moves at by 2 but counts as
    // one character.
    result += engine::utf8::encode(engine::utf8::decode(response.body, at, length));
    at += length;
    ++characters;
  }
  // Counted in characters: a page of 30 gets 50 NULs.
  result.append(static_cast<std::size_t>(kProbeCharacters - characters), '\0');
  return result;
}

}  // namespace core
