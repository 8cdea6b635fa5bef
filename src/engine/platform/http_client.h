#pragma once
// Fetching the start of a web page: the platform's HTTP service.
//
// get() sends one GET request and returns the status code and at most `maxBodyBytes` of the
// body; it never follows redirects (a 3xx is an answer like any other). TLS certificates and
// host names are verified. Only http and https addresses are taken.
//
// Failure modes:
//   - an address that is not an http(s) URL with a host throws InvalidAddress before anything
//     is sent (the caller made a mistake);
//   - without a usable libcurl on the system (loaded at the first request, not at start) every
//     request comes back with `ok` false and the reason;
//   - everything after that (no route, refused, time-out, TLS failure, a broken transfer)
//     comes back as a Response with `ok` false and a one-line `error`; get() does not throw.
// Blocking: the call waits up to the connect and total time-outs. One client is used by one
// thread at a time: the engine's on the main thread (nothing in the game calls it during a
// frame), the leaderboard's worker its own.

#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class HttpClient {
 public:
  struct Response {
    bool ok = false;    // a response was received (whatever its status)
    long status = 0;    // the HTTP status code; 0 when there was no response
    std::string body;   // the first bytes of the body, at most maxBodyBytes
    std::string error;  // why there was no response
  };

  struct InvalidAddress : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };

  struct Timeouts {
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds total{5000};
  };

  virtual ~HttpClient() = default;
  virtual Response get(const std::string& address, std::size_t maxBodyBytes) = 0;
  /// Sends `body` as a POST of `contentType`, with the same rules as get(). A client that cannot
  /// post (the browser's, today) answers with `ok` false.
  virtual Response post(const std::string& /*address*/, const std::string& /*body*/, const std::string& /*contentType*/,
                        std::size_t /*maxBodyBytes*/) {
    return {false, 0, {}, "this client cannot post"};
  }
};

/// The platform's client: CurlHttpClient on the desktop, the browser's own requests in the
/// browser build (http_client_web.cpp).
std::unique_ptr<HttpClient> makeSystemHttpClient();

/// The real client, on libcurl, which it loads when the first request is made.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(Timeouts timeouts = {}) : timeouts_(timeouts) {}
  Response get(const std::string& address, std::size_t maxBodyBytes) override;
  Response post(const std::string& address, const std::string& body, const std::string& contentType,
                std::size_t maxBodyBytes) override;

 private:
  Response perform(const std::string& address, const std::string* body, const std::string& contentType,
                   std::size_t maxBodyBytes);
  Timeouts timeouts_;
};

}  // namespace engine
