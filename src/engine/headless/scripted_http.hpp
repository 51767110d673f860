#pragma once

#include <functional>
#include <optional>

#include "engine/platform/http.hpp"

namespace hexfold::inline engine {

// HTTP without a network.
class ScriptedHttp final : public IHttpClient {
 public:
  Task<HttpResponse> Get(const HttpRequest& request) override { return Fetch(request); }

  // Asked a frame after each request. It may throw `HttpError`, or give nothing to let the request time out. Without
  // one, every connection is refused.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> Server;
  int RequestCount = 0;
  HttpRequest LastRequest;

 private:
  Task<HttpResponse> Fetch(HttpRequest request);
};

}  // namespace hexfold::inline engine
