/*
 * Turns the command line into a ServerConfig or a message for the user. The arguments are walked
 * from left to right and the first bad one ends the parse; rules between options wait until after
 * the loop, so the order of the options does not matter to them. A repeated option replaces its
 * earlier value, except --allow-origin, which collects.
 */
#include "server/server_config.h"

#include <charconv>

#include "server/connection_string.h"

namespace server {

namespace {

// The whole text must be the number: "80x" stops before the end and fails, and so do "+80" and "
// 80", as from_chars takes neither plus sign nor blank. A number outside lo to hi is still written
// to out, so out counts only when this returns true.
bool wholeNumber(const std::string& text, int lo, int hi, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && out >= lo && out <= hi;
}

// An origin as a browser sends it: scheme, host and an optional port, nothing after.
bool isOrigin(const std::string& text) {
  const bool http = text.rfind("http://", 0) == 0, https = text.rfind("https://", 0) == 0;
  if (!http && !https) return false;
  const std::string rest = text.substr(http ? 7 : 8);
  if (rest.empty()) return false;
  for (char c : rest)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
      return false;
  return true;
}

}  // namespace

// The defaults named in this text repeat the initial values in ServerConfig, and the two must be
// changed together.
std::string serverUsage() {
  return "usage: tankwaves-server --data-dir DIR [options]\n"
         "       tankwaves-server --db postgresql://... [options]\n"
         "       tankwaves-server --db postgresql://... --verify-workers N [--lease-seconds N]\n"
         "  --data-dir DIR          keep the boards and runs in DIR/leaderboard.sqlite3\n"
         "  --db ADDRESS            keep them in PostgreSQL, shared by any number of servers\n"
         "  --verify-workers N      run N verify workers on the --db queue (and no API)\n"
         "  --lease-seconds N       how long a worker holds a run before another may take it (default 60)\n"
         "  --host ADDRESS          listen on ADDRESS (default 127.0.0.1)\n"
         "  --port N                listen on port N (default 8080; 0: any free port)\n"
         "  --allow-origin ORIGIN   a web page origin that may call the API (repeatable)\n"
         "  --threads N             connections served at once (default 8)\n"
         "  --runs-per-minute N     submissions a player token may make a minute (default 10)\n"
         "  --requests-per-minute N requests a client address may make a minute (default 60)\n"
         "  --request-seconds N     longest time of one whole request (default 10)\n"
         "  --help\n";
}

// An empty string as the result means --help was asked for; any other string is an error to show.
// An error in an option before --help is returned first.
std::variant<ServerConfig, std::string> parseServerCommandLine(const std::vector<std::string>& args) {
  ServerConfig c;
  bool dataDir = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    const std::string value = hasValue ? args[i + 1] : std::string();
    // Reads the value of the current option and steps past it only when it is good. Returns the
    // error text, or an empty string on success, which the check at the end of the loop tells
    // apart.
    auto number = [&](int lo, int hi, int& out) {
      if (!hasValue || !wholeNumber(value, lo, hi, out))
        return arg + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
      ++i;
      return std::string();
    };
    std::string error;
    if (arg == "--data-dir") {
      if (!hasValue || value.empty()) return std::string("--data-dir needs a folder");
      c.dataDir = value;
      dataDir = true;
      ++i;
    } else if (arg == "--db") {
      if (!hasValue || !isPostgresAddress(value)) return std::string("--db needs a postgresql:// address");
      c.db = value;
      ++i;
    } else if (arg == "--verify-workers") {
      error = number(1, 64, c.verifyWorkers);
    } else if (arg == "--lease-seconds") {
      error = number(1, 3600, c.leaseSeconds);
    } else if (arg == "--host") {
      if (!hasValue || value.empty()) return std::string("--host needs an address");
      c.host = value;
      ++i;
    } else if (arg == "--allow-origin") {
      if (!hasValue || !isOrigin(value))
        return std::string("--allow-origin needs an origin such as https://example.org");
      c.allowedOrigins.push_back(value);
      ++i;
    } else if (arg == "--port") {
      error = number(0, 65535, c.port);
    } else if (arg == "--threads") {
      error = number(1, 256, c.threads);
    } else if (arg == "--runs-per-minute") {
      error = number(1, 100000, c.runsPerMinute);
    } else if (arg == "--requests-per-minute") {
      error = number(1, 1000000, c.requestsPerMinute);
    } else if (arg == "--request-seconds") {
      error = number(1, 3600, c.requestSeconds);
    } else if (arg == "--help") {
      return std::string();
    } else {
      // The echoed argument is capped at 200 characters to keep the message short.
      return "unknown option: " + arg.substr(0, 200);
    }
    if (!error.empty()) return error;
  }
  if (dataDir && !c.db.empty()) return std::string("--data-dir and --db: the boards are kept in one of them");
  if (!dataDir && c.db.empty())
    return std::string("--data-dir is needed: the folder that keeps the boards (or --db, a PostgreSQL address)");
  // Reached with a valid store already chosen: "--data-dir d --verify-workers 2" passes both
  // checks above and is refused here.
  if (c.verifyWorkers > 0 && c.db.empty())
    return std::string("--verify-workers needs --db: the SQLite server verifies on a thread of its own");
  return c;
}

}  // namespace server
