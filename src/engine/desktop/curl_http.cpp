/*
 * Runs HTTP requests through libcurl's multi interface without blocking. A request waits in a list
 * until the next Poll, which starts it, moves the running ones on, shows libcurl's completion
 * messages to each transfer and settles the replies. A transfer settled in one Poll leaves the
 * list at the start of the next.
 */
#include "engine/desktop/curl_http.hpp"

#include <algorithm>
#include <optional>

#include <curl/curl.h>

#include "engine/base/c_handle.hpp"
#include "engine/base/math.hpp"

namespace hexfold::inline engine {

class CurlHttp::Session {
 public:
  CURLM* Get() const { return _multi.get(); }

 private:
  CHandle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
};

class CurlHttp::Transfer {
 public:
  explicit Transfer(HttpRequest request) : _request(std::move(request)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (_easy) curl_multi_remove_handle(_multi, _easy.get());
  }

  void Start(CURLM* multi) {
    if (_easy) return;
    _multi = multi;
    _easy.reset(curl_easy_init());
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, _request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // libcurl takes 0 as no time limit, so the least is 1 ms: 0.0002 seconds rounds to 0 and
    // becomes 1, while 2.5 seconds gives 2500.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(RoundToInt(_request.TimeoutSeconds * 1000), 1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up does not wait for a name look-up that is still running.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this pointer, so a Transfer has to stay where it is; it cannot be copied, and
    // the list holds it by pointer.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) _outcome = CURLE_FAILED_INIT;
  }

  void Hear(const CURLMsg& message) {
    if (message.msg == CURLMSG_DONE && message.easy_handle == _easy.get()) _outcome = message.data.result;
  }

  void FinishIfOver() {
    // While _outcome is empty it equals no code, so a running transfer passes both branches. A
    // status such as 404 still comes with CURLE_OK and arrives as a response.
    if (_outcome == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
      Reply.SetResult(HttpResponse{static_cast<int>(status), std::move(_body)});
    } else if (_outcome) {
      const char* reason = _outcome == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(*_outcome);
      Reply.SetException(std::make_exception_ptr(HttpError(reason)));
    }
  }

  CompletionSource<HttpResponse> Reply;

 private:
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 and 90 bytes held, 10 more fit, while 11 end the transfer with
    // CURLE_WRITE_ERROR, which FinishIfOver reports as a reply that is too long.
    if (transfer._body.size() + count > transfer._request.MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    transfer._body.append(bytes, count);
    return count;
  }

  HttpRequest _request;
  std::string _body;
  std::optional<CURLcode> _outcome;
  CURLM* _multi = nullptr;
  CHandle<CURL, curl_easy_cleanup> _easy;
};

CurlHttp::CurlHttp() = default;

// _transfers is declared after _session and so is destroyed first, while the multi handle that its
// destructors use still exists.
CurlHttp::~CurlHttp() = default;

Task<HttpResponse> CurlHttp::Get(const HttpRequest& request) {
  return _transfers.emplace_back(std::make_unique<Transfer>(request))->Reply.GetTask();
}

void CurlHttp::Poll() {
  std::erase_if(_transfers, [](const auto& transfer) { return transfer->Reply.IsDone(); });
  if (_transfers.empty()) return;
  if (!_session) _session = std::make_unique<Session>();

  for (const auto& transfer : _transfers) transfer->Start(_session->Get());
  int left = 0;
  curl_multi_perform(_session->Get(), &left);
  while (const CURLMsg* message = curl_multi_info_read(_session->Get(), &left)) {
    for (const auto& transfer : _transfers) transfer->Hear(*message);
  }
  // Whoever is resumed here may add a transfer, which the list survives.
  for (const auto& transfer : _transfers) transfer->FinishIfOver();
}

}  // namespace hexfold::inline engine
