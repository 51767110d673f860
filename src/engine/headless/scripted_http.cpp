/*
 * Answers each request a frame later from Server, and turns a missing server, a timeout or an
 * oversized body into HttpError.
 */
#include "engine/headless/scripted_http.hpp"

#include "engine/tasks/waits.hpp"

namespace hexfold::inline engine {

// Takes a copy, because the coroutine reads the request after suspending.
Task<HttpResponse> ScriptedHttp::Fetch(HttpRequest request) {
  ++RequestCount;
  LastRequest = request;
  co_await NextFrame();
  if (!Server) throw HttpError("Couldn't connect to server");

  const auto response = Server(request);
  if (!response) {
    co_await Delay(request.TimeoutSeconds, TimeKind::Real);
    throw HttpError("Timeout was reached");
  }
  if (response->Body.size() > request.MaxBodyBytes) throw HttpError("The reply is too long");
  co_return *response;
}

}  // namespace hexfold::inline engine
