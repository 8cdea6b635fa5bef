// The connectivity probe: the first 80 characters of a page, or nothing, against a server the
// test runs itself on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/prefs_check.h"
#include "engine/platform/http_client.h"
#include "local_http_server.h"

using core::PrefsCheck;
using testing_support::LocalHttpServer;

namespace {

engine::CurlHttpClient quickClient() {
  using std::chrono::milliseconds;
  // Short limits keep the case of the server that never answers from holding up the test run.
  return engine::CurlHttpClient({milliseconds(500), milliseconds(800)});
}

std::string probe(const std::string& address) {
  engine::CurlHttpClient client = quickClient();
  return PrefsCheck::GetHtmlFromUri(client, address);
}

// `characters` is the length of the text in characters, not bytes, and must not exceed 80, or the
// unsigned subtraction wraps. A text of 10 gets 70 NULs.
std::string nulPadded(std::string text, std::size_t characters) { return text.append(80 - characters, '\0'); }

}  // namespace

TEST(ConnectivityProbe, AnswersByStatusAndKeepsEightyCharacters) {
  const std::string page500(500, 'x');
  struct Case {
    int status;
    std::string body;
    std::string expected;
  };
  // The statuses sit on the edges of the accepted range: 298 passes, while 299 and 199 do not. An
  // empty page with status 200 gives 80 NULs, which keeps it distinct from the empty text of a
  // failure.
  const Case cases[] = {
      {200, "0123456789", nulPadded("0123456789", 10)},
      {200, page500, std::string(80, 'x')},
      {298, "ok", nulPadded("ok", 2)},
      {299, "ok", ""},
      {404, "missing", ""},
      {199, "early", ""},
      {302, "moved", ""},
      {500, "broken", ""},
      {200, "", std::string(80, '\0')},
  };
  for (const Case& c : cases) {
    LocalHttpServer server({c.status, c.body});
    EXPECT_EQ(probe(server.url()), c.expected) << "status " << c.status << ", " << c.body.size() << " bytes";
  }
}

TEST(ConnectivityProbe, CountsCharactersNotBytes) {
  // 100 Cyrillic letters of two bytes each: 80 of them come back, 160 bytes, no NUL.
  std::string page;
  // The page is 200 bytes long; a cut at 80 bytes would return just 40 letters.
  for (int i = 0; i < 100; ++i) page += "Ж";
  LocalHttpServer server({200, page});
  const std::string result = probe(server.url());
  EXPECT_EQ(result.size(), 160u);
  EXPECT_EQ(result.find('\0'), std::string::npos);
  // Bytes that are not UTF-8 read as replacement characters, one each.
  LocalHttpServer broken({200,
                          "\xff\xfe"
                          "ab"});
  // Four characters in 8 bytes, followed by 76 NULs. The literals are split before "ab" because a
  // hex escape takes in every hex digit that follows it.
  EXPECT_EQ(probe(broken.url()), nulPadded("\xEF\xBF\xBD\xEF\xBF\xBD"
                                           "ab",
                                           4));
}

TEST(ConnectivityProbe, NoConnectionGivesTheEmptyText) {
  std::string refusedUrl;
  {
    // The block ends the server's life while its address lives on in refusedUrl, which gives a
    // port that was valid a moment ago.
    LocalHttpServer gone({200, "x"});
    refusedUrl = gone.url();
  }  // nothing listens there any more
  EXPECT_EQ(probe(refusedUrl), "");

  LocalHttpServer silent({200, "never sent", false});
  EXPECT_EQ(probe(silent.url()), "") << "a server that never answers runs into the time-out";
}

// A bad address throws, unlike a failed connection, which gives the empty text. Well-formed ftp
// and file addresses count as bad too.
TEST(ConnectivityProbe, AMalformedAddressIsTheCallersError) {
  for (const char* address :
       {"", "not an address", "http://", "ftp://127.0.0.1/", "file:///etc/passwd", "http://[::1"}) {
    EXPECT_THROW(probe(address), engine::HttpClient::InvalidAddress) << address;
  }
}
