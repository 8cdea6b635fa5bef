/*
 * Makes blocking GET and POST requests through a libcurl loaded at run time. get() and post() both
 * run perform(), which loads the library on first use, checks the address, sets up a fresh handle
 * and fills a Response. A bad address is thrown as InvalidAddress, while a failed load or transfer
 * comes back as text in response.error. The table of loaded functions is shared by all requests
 * and is not written again after loading.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/platform/loaded_library.h"

namespace engine {

namespace {

// libcurl, loaded when the first request is made: most runs make none, and linking it would load
// it and the network stack under it (some 26 libraries) at every start.
struct Curl {
  // decltype takes the exact signatures from curl.h without using the functions, so calls through
  // the pointers are type-checked and nothing has to be linked.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_set) url_set = nullptr;
  decltype(&curl_url_get) url_get = nullptr;
  decltype(&curl_url_cleanup) url_cleanup = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  std::string missing;  // why it could not be loaded; empty once it is
};

// Loads libcurl once, for the whole run (it stays loaded), and starts it.
const Curl& curl() {
  static Curl api;
  static std::once_flag once;
  // Threads that arrive together wait here until loading is done. A failed load is not tried
  // again: `missing` stays set and each later request reports it.
  std::call_once(once, [] {
    void* library = openLibrary("libcurl.so.4", "libcurl", api.missing);
    if (!library) return;
    const bool all = resolve(library, "curl_global_init", api.global_init) && resolve(library, "curl_url", api.url) &&
                     resolve(library, "curl_url_set", api.url_set) && resolve(library, "curl_url_get", api.url_get) &&
                     resolve(library, "curl_url_cleanup", api.url_cleanup) && resolve(library, "curl_free", api.free) &&
                     resolve(library, "curl_easy_init", api.easy_init) &&
                     resolve(library, "curl_easy_setopt", api.easy_setopt) &&
                     resolve(library, "curl_easy_perform", api.easy_perform) &&
                     resolve(library, "curl_easy_getinfo", api.easy_getinfo) &&
                     resolve(library, "curl_easy_strerror", api.easy_strerror) &&
                     resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
                     resolve(library, "curl_slist_append", api.slist_append) &&
                     resolve(library, "curl_slist_free_all", api.slist_free_all);
    // One absent function rules out the whole library, because perform() goes on only when
    // `missing` is empty and then calls through the pointers unchecked.
    if (!all) {
      api.missing = "the libcurl found lacks a function the game uses";
      return;
    }
    // libcurl wants this done once, before its other calls, hence inside call_once.
    api.global_init(CURL_GLOBAL_DEFAULT);
  });
  return api;
}

// Throws InvalidAddress unless `address` parses as an http or https URL with a host.
void checkAddress(const Curl& api, const std::string& address) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(api.url(), api.url_cleanup);
  if (!url) throw std::runtime_error("out of memory parsing an address");
  // Shortens an address over 200 bytes for the error message only.
  auto quoted = [&address] { return "\"" + (address.size() > 200 ? address.substr(0, 200) + "…" : address) + "\""; };
  // With no flags set, libcurl guesses no scheme, so an address like "example.com/x" is refused
  // here.
  if (api.url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
    throw HttpClient::InvalidAddress("not a web address: " + quoted());
  char* scheme = nullptr;
  char* host = nullptr;
  // A part the address lacks leaves its pointer null, which is why both start as null and are
  // tested below.
  api.url_get(url.get(), CURLUPART_SCHEME, &scheme, 0);
  api.url_get(url.get(), CURLUPART_HOST, &host, 0);
  const std::string schemeText = scheme ? scheme : "";
  const bool hasHost = host && *host;
  // The strings are libcurl's to free. What the checks need has been copied out by now, so the
  // throws below leak nothing.
  api.free(scheme);
  api.free(host);
  if (schemeText != "http" && schemeText != "https")
    throw HttpClient::InvalidAddress("only http and https addresses are fetched: " + quoted());
  if (!hasHost) throw HttpClient::InvalidAddress("the address names no host: " + quoted());
}

struct BodySink {
  std::string* body;
  std::size_t limit;
  // Tells a stop made on purpose by writeBody() from a real write error.
  bool full = false;
};

// Keeps the first `limit` bytes and then stops the transfer: nothing more is wanted.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<BodySink*>(user);
  const std::size_t bytes = size * count;
  // The body never grows past the limit, so this cannot wrap below zero.
  const std::size_t room = sink.limit - sink.body->size();
  sink.body->append(data, bytes < room ? bytes : room);
  if (sink.body->size() >= sink.limit) {
    sink.full = true;
    // With a limit of 10 and 8 bytes held, a chunk of 5 adds 2 and returns 0, which stops the
    // transfer. A chunk of exactly 2 is accepted whole, so an answer that ends there finishes
    // normally; if more comes, room is 0 and that chunk stops it.
    return bytes == room ? bytes : 0;  // 0 ends the transfer with CURLE_WRITE_ERROR
  }
  return bytes;
}

}  // namespace

std::unique_ptr<HttpClient> makeSystemHttpClient() { return std::make_unique<CurlHttpClient>(); }

HttpClient::Response CurlHttpClient::get(const std::string& address, std::size_t maxBodyBytes) {
  // The null body is what makes perform() send a GET; post() passes a pointer even for an empty
  // string, so that is still a POST.
  return perform(address, nullptr, {}, maxBodyBytes);
}

HttpClient::Response CurlHttpClient::post(const std::string& address, const std::string& body,
                                          const std::string& contentType, std::size_t maxBodyBytes) {
  return perform(address, &body, contentType, maxBodyBytes);
}

HttpClient::Response CurlHttpClient::perform(const std::string& address, const std::string* body,
                                             const std::string& contentType, std::size_t maxBodyBytes) {
  Response response;
  const Curl& api = curl();
  if (!api.missing.empty()) {
    response.error = api.missing;
    return response;
  }
  checkAddress(api, address);
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(api.easy_init(), api.easy_cleanup);
  if (!handle) {
    response.error = "cannot start an HTTP request";
    return response;
  }
  BodySink sink{&response.body, maxBodyBytes};
  char message[CURL_ERROR_SIZE] = {};
  CURL* c = handle.get();
  api.easy_setopt(c, CURLOPT_URL, address.c_str());
  api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect comes back as the answer itself, with its 3xx status, so the address that passed
  // checkAddress() is the only one requested.
  api.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  api.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  api.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
  // Covers the whole request, the connecting included.
  api.easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
  api.easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
  api.easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  api.easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  // libcurl reads the list during the transfer without copying it, so it is owned here until after
  // easy_perform().
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, api.slist_free_all);
  if (body) {
    api.easy_setopt(c, CURLOPT_POST, 1L);
    // Not copied either: `body` must stay unchanged until the transfer ends. The explicit size
    // below lets it contain zero bytes.
    api.easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
    api.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    headers.reset(api.slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    api.easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  }

  const CURLcode result = api.easy_perform(c);
  api.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // A body cut off at the limit counts as a success, with its first maxBodyBytes bytes kept.
  if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && sink.full)) {
    response.ok = response.status != 0;
    if (!response.ok) response.error = "no HTTP status in the answer";
  } else {
    // The message buffer may stay empty on an error; the general text for the code stands in then.
    response.error = *message ? message : api.easy_strerror(result);
    // A transfer that broke off midway may have left a status and part of a body; both are dropped
    // so they cannot pass for an answer.
    response.status = 0;
    response.body.clear();
  }
  return response;
}

}  // namespace engine
