/*
 * One thread takes callers in turn: it accepts one, reads its request up to the blank line, sends
 * the prepared bytes and closes. Waits are cut into short polls, so a stop request ends the thread
 * even with a silent caller.
 */
#include "support/loopback_server.hpp"

#include <array>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/format.hpp"

namespace hexfold {

namespace {

// Returns false only on a stop request. A hang-up or socket error also counts as ready, and the
// read or send that follows reports it.
bool AwaitSocket(int socket, short event, const std::stop_token& stop) {
  pollfd watched{.fd = socket, .events = event};
  while (!stop.stop_requested()) {
    if (poll(&watched, 1, 5) > 0) return true;
  }
  return false;
}

}  // namespace

std::string LoopbackServer::Response(std::string_view body, int status) {
  return Format("HTTP/1.1 {0} Status\r\nContent-Length: {1}\r\nConnection: close\r\n\r\n{2}", status, body.size(),
                body);
}

LoopbackServer::LoopbackServer(std::optional<std::string> response)
    : _response(std::move(response)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // The address names port 0, so the system picks a free one, and `getsockname` reads back which.
  if (bind(_socket, generic, length) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, generic, &length) != 0) {
    throw std::runtime_error("Cannot listen on the loopback interface.");
  }
  _port = ntohs(address.sin_port);
  _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
  // Assigning an empty thread requests a stop and joins, so the socket closes only once nothing
  // polls it.
  _thread = {};
  close(_socket);
}

std::string LoopbackServer::LastRequest() const {
  const std::scoped_lock lock(_mutex);
  return _lastRequest;
}

void LoopbackServer::Serve(const std::stop_token& stop) {
  while (AwaitSocket(_socket, POLLIN, stop)) {
    const int caller = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    Answer(caller, stop);
    close(caller);
    ++_served;
  }
}

void LoopbackServer::Answer(int caller, const std::stop_token& stop) {
  std::string request;
  std::array<char, 1024> block{};
  // Without a response only a hang-up, an error or a stop ends this loop.
  while (!_response || !request.ends_with("\r\n\r\n")) {
    const auto count = AwaitSocket(caller, POLLIN, stop) ? read(caller, block.data(), block.size()) : 0;
    if (count <= 0) return;
    request.append(block.data(), static_cast<std::size_t>(count));
    const std::scoped_lock lock(_mutex);
    _lastRequest = request;
  }
  for (std::string_view rest = *_response; !rest.empty() && AwaitSocket(caller, POLLOUT, stop);) {
    // `send` may take only part of the bytes, hence the loop. The flag turns a vanished caller
    // into an error instead of a signal that would kill the test program.
    const auto count = send(caller, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (count < 0) return;
    rest.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace hexfold
