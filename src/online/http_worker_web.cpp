// The browser's HttpWorker: the page has no thread for the requests, so each goes out with the
// browser's own fetch (web/page.js, tankwavesFetch) and its answer comes back to the game
// between frames, as on the desktop.
//
// A job is a plain function of an HttpClient that may make several requests. It runs here on
// a client that answers from the responses already fetched for it; the first request it makes
// beyond them is sent with fetch and stops the job (NeedsFetch). When that answer arrives the
// job runs again from the start, now one answer further, until it returns. Jobs touch nothing of
// the game (http_worker.h), so running one again is safe.

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "online/http_worker.h"

namespace {

// JavaScript bodies: clang-format would break their operators apart.
// clang-format off
// Sends one request through the page; its answer reaches tankwaves_http_answer, which takes the
// two malloc'd strings. A page without the bridge answers with a failure.
EM_JS(void, tw_http_send, (int id, const char* method, const char* address, const char* body, const char* type,
                           int maxBodyBytes, int timeoutMs), {
  const copy = (text) => {
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  };
  const answer = (status, text, error) => {
    Module["_tankwaves_http_answer"](id, status, copy(text), copy(error));
    if (Module.tankwavesHttpAnswered) Module.tankwavesHttpAnswered();
  };
  const send = Module.tankwavesFetch;
  if (!send) {
    setTimeout(() => answer(0, "", "this page cannot send requests"), 0);
    return;
  }
  send(UTF8ToString(method), UTF8ToString(address), UTF8ToString(body), UTF8ToString(type), maxBodyBytes, timeoutMs)
    .then((a) => answer(a.status, a.body, a.error), (e) => answer(0, "", String(e && e.message ? e.message : e)));
});
// clang-format on

using Response = engine::HttpClient::Response;

struct NeedsFetch {};  // not a std::exception: nothing on the way catches it

struct Request {
  std::string method, address, body, contentType;
  std::size_t maxBodyBytes = 0;
};

// Answers a job's requests from the responses fetched so far; notes the first one beyond them.
class AnsweringClient : public engine::HttpClient {
 public:
  explicit AnsweringClient(const std::vector<Response>& answers) : answers_(answers) {}
  Response get(const std::string& address, std::size_t maxBodyBytes) override {
    return take({"GET", address, {}, {}, maxBodyBytes});
  }
  Response post(const std::string& address, const std::string& body, const std::string& contentType,
                std::size_t maxBodyBytes) override {
    return take({"POST", address, body, contentType, maxBodyBytes});
  }
  Request wanted;

 private:
  Response take(Request request) {
    if (next_ < answers_.size()) return answers_[next_++];
    wanted = std::move(request);
    throw NeedsFetch{};
  }
  const std::vector<Response>& answers_;
  std::size_t next_ = 0;
};

struct Pending {
  online::HttpWorker::Job job;
  online::HttpWorker::Done done;
  std::vector<Response> answers;
};

// The requests under way, by the id the page answers with; the answered jobs wait in `ready`.
// One worker per run (the session's): the page's answers find it here.
std::map<int, Pending> inFlight;
std::vector<std::pair<online::HttpWorker::Done, Response>> ready;
int nextId = 1;

// The client's time-outs apply to the whole of each request (the browser's fetch has no connect
// phase of its own to limit).
constexpr int kTimeoutMs = static_cast<int>(engine::HttpClient::Timeouts{}.total.count());

// Runs `pending` as far as its answers go: done, or its next request sent.
void advance(Pending pending) {
  AnsweringClient client(pending.answers);
  Response response;
  try {
    response = pending.job(client);
  } catch (const NeedsFetch&) {
    const Request& r = client.wanted;
    const int id = nextId++;
    inFlight.emplace(id, std::move(pending));
    tw_http_send(id, r.method.c_str(), r.address.c_str(), r.body.c_str(), r.contentType.c_str(),
                 static_cast<int>(std::min<std::size_t>(r.maxBodyBytes, 1u << 30)), kTimeoutMs);
    return;
  } catch (const std::exception& e) {
    response = {};
    response.error = e.what();
  }
  ready.emplace_back(std::move(pending.done), std::move(response));
}

}  // namespace

// The page's answer to request `id`: status 0 is no answer, `error` says why. Takes both strings.
extern "C" EMSCRIPTEN_KEEPALIVE void tankwaves_http_answer(int id, int status, char* body, char* error) {
  Response response;
  response.status = status;
  response.ok = status != 0;
  (response.ok ? response.body : response.error) = response.ok ? body : error;
  std::free(body);
  std::free(error);
  auto it = inFlight.find(id);
  if (it == inFlight.end()) return;  // its worker is gone
  Pending pending = std::move(it->second);
  inFlight.erase(it);
  pending.answers.push_back(std::move(response));
  advance(std::move(pending));
}

namespace online {

HttpWorker::HttpWorker(std::unique_ptr<engine::HttpClient> client) : client_(std::move(client)) {}

HttpWorker::~HttpWorker() {
  inFlight.clear();  // answers still to come find no job and are dropped
  ready.clear();
}

void HttpWorker::send(Job job, Done done) { advance({std::move(job), std::move(done), {}}); }

void HttpWorker::deliver() {
  auto answers = std::move(ready);
  ready.clear();
  for (auto& [done, response] : answers)
    if (done) done(response);
}

bool HttpWorker::idle() const { return inFlight.empty() && ready.empty(); }

}  // namespace online
