// The desktop HTTP client loads libcurl when the first request is made, not at start: an engine
// made with its system client has no libcurl in the process, and a request brings it in and
// works as before.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/local_http_server.h"
#include "engine/platform/http_client.h"

using testing_support::LocalHttpServer;

namespace {

// Whether a library whose file name holds `name` is mapped into this process.
bool mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(HttpClient, LoadsLibcurlOnlyWhenTheFirstRequestIsMade) {
  if (mapped("libcurl")) GTEST_SKIP() << "an earlier test in this process made a request (ctest runs each alone)";
  std::unique_ptr<engine::HttpClient> client = engine::makeSystemHttpClient();
  EXPECT_FALSE(mapped("libcurl")) << "made, no request yet";
  EXPECT_THROW(client->get("ftp://example.org/", 10), engine::HttpClient::InvalidAddress);
  EXPECT_TRUE(mapped("libcurl")) << "the first request loaded it";

  LocalHttpServer server({200, "hello"});
  const engine::HttpClient::Response answer = client->get(server.url(), 100);
  EXPECT_TRUE(answer.ok) << answer.error;
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "hello");
}
