#pragma once

#include <list>
#include <memory>

#include "engine/platform/http.hpp"

namespace hexfold::inline engine {

// All the work is done in `Poll`, which never waits. libcurl is set up there too, for the first request.
class CurlHttp final : public IHttpClient {
 public:
  CurlHttp();
  ~CurlHttp() override;

  Task<HttpResponse> Get(const HttpRequest& request) override;
  void Poll();

 private:
  class Session;
  class Transfer;

  std::unique_ptr<Session> _session;
  std::list<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace hexfold::inline engine
