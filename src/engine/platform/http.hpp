#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

struct HttpRequest {
  std::string Url;
  float TimeoutSeconds = 10;
  // A longer body fails the request.
  std::size_t MaxBodyBytes = std::size_t{256} * 1024;
};

struct HttpResponse {
  int Status = 0;
  std::string Body;
};

// No connection, no answer in time, or too long a body. The message never holds any of the body.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  // Never blocks, and ends in a later frame. Any status is a response; failures are `HttpError`. Cancelling the task
  // drops the transfer.
  virtual Task<HttpResponse> Get(const HttpRequest& request) = 0;
};

}  // namespace hexfold::inline engine
