#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Throws InvalidAddress unless `address` parses as an http or https URL with a host.
void checkAddress(const std::string& address) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (!url) throw std::runtime_error("out of memory parsing an address");
  auto quoted = [&address] { return "\"" + (address.size() > 200 ? address.substr(0, 200) + "…" : address) + "\""; };
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
    throw HttpClient::InvalidAddress("not a web address: " + quoted());
  char* scheme = nullptr;
  char* host = nullptr;
  curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0);
  curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
  const std::string schemeText = scheme ? scheme : "";
  const bool hasHost = host && *host;
  curl_free(scheme);
  curl_free(host);
  if (schemeText != "http" && schemeText != "https")
    throw HttpClient::InvalidAddress("only http and https addresses are fetched: " + quoted());
  if (!hasHost) throw HttpClient::InvalidAddress("the address names no host: " + quoted());
}

struct BodySink {
  std::string* body;
  std::size_t limit;
  bool full = false;
};

// Keeps the first `limit` bytes and then stops the transfer: nothing more is wanted.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<BodySink*>(user);
  const std::size_t bytes = size * count;
  const std::size_t room = sink.limit - sink.body->size();
  sink.body->append(data, bytes < room ? bytes : room);
  if (sink.body->size() >= sink.limit) {
    sink.full = true;
    return bytes == room ? bytes : 0;  // 0 ends the transfer with CURLE_WRITE_ERROR
  }
  return bytes;
}

}  // namespace

std::unique_ptr<HttpClient> makeSystemHttpClient() { return std::make_unique<CurlHttpClient>(); }

HttpClient::Response CurlHttpClient::get(const std::string& address, std::size_t maxBodyBytes) {
  return perform(address, nullptr, {}, maxBodyBytes);
}

HttpClient::Response CurlHttpClient::post(const std::string& address, const std::string& body,
                                          const std::string& contentType, std::size_t maxBodyBytes) {
  return perform(address, &body, contentType, maxBodyBytes);
}

HttpClient::Response CurlHttpClient::perform(const std::string& address, const std::string* body,
                                             const std::string& contentType, std::size_t maxBodyBytes) {
  checkAddress(address);
  initCurlOnce();
  Response response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "cannot start an HTTP request";
    return response;
  }
  BodySink sink{&response.body, maxBodyBytes};
  char message[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
  if (body) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  }

  const CURLcode result = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && sink.full)) {
    response.ok = response.status != 0;
    if (!response.ok) response.error = "no HTTP status in the answer";
  } else {
    response.error = *message ? message : curl_easy_strerror(result);
    response.status = 0;
    response.body.clear();
  }
  return response;
}

}  // namespace engine
