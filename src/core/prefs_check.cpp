#include "core/prefs_check.h"

#include "engine/engine.h"
#include "engine/platform/http_client.h"
#include "engine/utf8.h"

namespace core {

void PrefsCheck::onCreate() {
  engine::Store& store = engine().store();
  auto defaultInt = [&](const char* key, int value) {
    if (!store.hasKey(key)) store.setInt(key, value);
  };
  auto defaultFloat = [&](const char* key, float value) {
    if (!store.hasKey(key)) store.setFloat(key, value);
  };
  defaultInt("PowerupChance", 1);
  defaultInt("Lifes", 1);
  defaultInt("MoveSpeed", 1);
  defaultInt("Stars", 1);
  defaultInt("Coins", 50);
  for (const char* stock : {"Lopata", "Kaska", "Bomba", "Timer", "LifePowerUp"}) defaultInt(stock, 5);
  defaultInt("ClassicLevels", 1);
  defaultInt("NewLevels", 1);
  defaultFloat("SoundEffects", 1.0f);
  defaultFloat("Music", 1.0f);
  defaultInt("VibrateOption", 1);
}

std::string PrefsCheck::GetHtmlFromUri(const std::string& resource) {
  return GetHtmlFromUri(engine().http(), resource);
}

std::string PrefsCheck::GetHtmlFromUri(engine::HttpClient& client, const std::string& resource) {
  std::string result;
  // At most four bytes a character: enough body for the characters the probe keeps.
  const engine::HttpClient::Response response = client.get(resource, std::size_t{4} * kProbeCharacters);
  if (!response.ok || response.status < 200 || response.status > 298) return result;
  std::size_t at = 0;
  int characters = 0;
  while (at < response.body.size() && characters < kProbeCharacters) {
    std::size_t length = 1;
    result += engine::utf8::encode(engine::utf8::decode(response.body, at, length));
    at += length;
    ++characters;
  }
  result.append(static_cast<std::size_t>(kProbeCharacters - characters), '\0');
  return result;
}

}  // namespace core
