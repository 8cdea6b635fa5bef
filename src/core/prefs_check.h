#pragma once
// First-run defaults: when created, writes the first-run value of every key of the table of stored
// keys (core/stored_keys.h) that has one and is absent, in the table's order. A key that exists
// keeps its value, whatever it is.
// It also carries the offline flag and a connectivity probe; nothing in the game calls the
// probe or sets the flag from it (the command line's --offline sets the flag for a run).

#include <string>

#include "engine/world/component.h"

namespace engine {
class HttpClient;
}

namespace core {

class PrefsCheck : public engine::Component {
 public:
  /// True once the game counts as offline; read by the free-coins button and the extra-life
  /// offer. False when the process starts.
  static inline bool Noconnection = false;

  /// Characters of a page the probe returns: empty, or exactly this many (NUL-padded).
  static constexpr int kProbeCharacters = 80;

  /// Fetches the first 80 characters of the page at `resource` through the engine's HTTP
  /// service. Empty when no page could be fetched (no connection, a status outside 200 to 298,
  /// a failed transfer); otherwise 80 characters, UTF-8 encoded, the ones the page did not fill
  /// being NUL. A malformed address is the caller's mistake and throws
  /// engine::HttpClient::InvalidAddress.
  std::string GetHtmlFromUri(const std::string& resource);
  /// The same through `client`.
  static std::string GetHtmlFromUri(engine::HttpClient& client, const std::string& resource);

  void onCreate() override;
};

}  // namespace core
