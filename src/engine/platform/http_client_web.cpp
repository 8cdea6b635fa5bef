// The browser's HTTP service: one synchronous request through XMLHttpRequest, in place of
// libcurl. The browser decides what the page may fetch: an address on another site that does
// not allow this page (CORS) comes back as a failed request, like a missing network.
// Differences the browser imposes: redirects are followed (a 3xx is never seen), and a
// synchronous request on the page has no time-out of its own.

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/http_client.h"

namespace {

// JavaScript bodies: clang-format would break their operators apart.
// clang-format off
// 0: fine; 1: not a URL; 2: not http(s); 3: no host.
EM_JS(int, tw_check_address, (const char* address), {
  let url;
  try {
    url = new URL(UTF8ToString(address));
  } catch (e) {
    return 1;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return 2;
  return url.hostname ? 0 : 3;
});

// Sends the request and returns a malloc'd "STATUS\nBODY" (status 0: the error follows).
EM_JS(char*, tw_http_get, (const char* address, int maxBodyBytes), {
  let text;
  try {
    const request = new XMLHttpRequest();
    request.open("GET", UTF8ToString(address), false);
    request.send(null);
    if (request.status === 0) {
      text = "0\nthe request failed (no network, or the site does not allow this page)";
    } else {
      const body = request.responseText || "";
      text = request.status + "\n" + body.substring(0, maxBodyBytes);
    }
  } catch (e) {
    text = "0\n" + String(e && e.message ? e.message : e);
  }
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

class BrowserHttpClient : public engine::HttpClient {
 public:
  Response get(const std::string& address, std::size_t maxBodyBytes) override {
    auto quoted = [&address] { return "\"" + (address.size() > 200 ? address.substr(0, 200) + "…" : address) + "\""; };
    switch (tw_check_address(address.c_str())) {
      case 1: throw InvalidAddress("not a web address: " + quoted());
      case 2: throw InvalidAddress("only http and https addresses are fetched: " + quoted());
      case 3: throw InvalidAddress("the address names no host: " + quoted());
      default: break;
    }
    char* raw = tw_http_get(address.c_str(), static_cast<int>(std::min<std::size_t>(maxBodyBytes, 1u << 30)));
    const std::string text = raw;
    std::free(raw);
    const std::size_t newline = text.find('\n');
    Response response;
    response.status = std::atol(text.substr(0, newline).c_str());
    const std::string rest = newline == std::string::npos ? std::string() : text.substr(newline + 1);
    if (response.status == 0) {
      response.error = rest;
    } else {
      response.ok = true;
      // The body came as characters: keep at most maxBodyBytes bytes of its UTF-8.
      response.body = rest.substr(0, maxBodyBytes);
    }
    return response;
  }
};

}  // namespace

namespace engine {

std::unique_ptr<HttpClient> makeSystemHttpClient() { return std::make_unique<BrowserHttpClient>(); }

}  // namespace engine
