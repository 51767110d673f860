#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace hexfold {

// A real HTTP server on a free port of 127.0.0.1, on a thread of its own, that gives every request the same answer.
class LoopbackServer {
 public:
  // The bytes of a whole response with that body.
  static std::string Response(std::string_view body, int status = 200);

  // Without a response it keeps each caller waiting until that hangs up.
  explicit LoopbackServer(std::optional<std::string> response);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  // From then on the port refuses connections.
  ~LoopbackServer();

  int Port() const { return _port; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
  std::string LastRequest() const;
  // How many connections have come and gone.
  int Served() const { return _served; }

 private:
  void Serve(const std::stop_token& stop);
  void Answer(int caller, const std::stop_token& stop);

  std::optional<std::string> _response;
  int _socket;
  int _port = 0;
  mutable std::mutex _mutex;
  std::string _lastRequest;
  std::atomic<int> _served = 0;
  std::jthread _thread;
};

}  // namespace hexfold
