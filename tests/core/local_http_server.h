#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests of the game's web fetch: it answers every
// request with one canned response, or holds the connection open without answering. The port is
// chosen by the system; the server stops when the object goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool answer = true;  // false: read the request and never answer
  };

  explicit LocalHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 4) != 0)
      throw std::runtime_error("bind/listen");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  // Waits for `fd` to be readable for up to 50 ms; false when the server is stopping.
  bool waitReadable(int fd) {
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 50) > 0) return true;
    }
    return false;
  }

  void serve() {
    while (waitReadable(listener_)) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      if (reply_.answer) {
        const std::string response = "HTTP/1.1 " + std::to_string(reply_.status) +
                                     " Canned\r\nContent-Length: " + std::to_string(reply_.body.size()) +
                                     "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n\r\n" +
                                     reply_.body;
        (void)!::write(client, response.data(), response.size());
      } else {
        while (waitReadable(client)) {
          if (::read(client, buffer, sizeof buffer) <= 0) break;
        }
      }
      ::close(client);
    }
  }

  Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_support
