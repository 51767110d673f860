/*
 * Estimates the server's clock by polling it and storing its offset from the device's clock.
 * Initialize starts a loop that runs one request per round, and ApplyServerTime turns a resolved
 * reply into the offset and geo data that the getters use. A failed round leaves the earlier
 * offset and geo data in place.
 */
#include "meta/backend/backend_service.hpp"

#include "engine/base/log.hpp"
#include "engine/content/read.hpp"
#include "engine/tasks/waits.hpp"
#include "meta/backend/backend_settings.hpp"

namespace hexfold::meta {

void BackEndService::Initialize() {
  // Comes before the settings check, so that an early return still leaves a working clock: device
  // time plus an offset of 0.
  TimeService::Init(*this);

  if (!AssetExists<BackEndSettings>(SettingsPath)) {
    Log::Error(
        "[BackEnd] Settings not found at Resources/BackEnd/BackEndSettings. [UNTRUSTED SOURCE] Falling back to local "
        "time.");
    return;
  }
  try {
    const auto settings = LoadAsset<BackEndSettings>(SettingsPath);
    Log::Info("[BackEnd] Environment: {0} → {1}", settings->Environment(), settings->BaseUrl());
    SyncLoopAsync({.Url = settings->BaseUrl().append(LocalTimeEndpoint),
                   .TimeoutSeconds = RequestTimeoutSeconds,
                   .MaxBodyBytes = MaxReplyBytes})
        .Forget();
  } catch (const ContentError& error) {
    Log::Error("[BackEnd] {0}", error.what());
  }
}

// The request is taken by value because the coroutine outlives the call in Initialize that built
// it.
Task<> BackEndService::SyncLoopAsync(HttpRequest request) {
  while (true) {
    co_await SyncAsync(request);
    co_await Delay(SyncIntervalSeconds, TimeKind::Real);
  }
}

Task<> BackEndService::SyncAsync(HttpRequest request) {
  try {
    const HttpResponse response = co_await _http.Get(request).CancelWith(Lifetime());
    ApplyServerTime(response.Body);
    // Reached for an unresolved reply too, but not when parsing throws.
    _isConnected = true;
  } catch (const std::exception& error) {
    _isConnected = false;
    LogUntrustedFallback(Format("{0}: {1}", ShortTypeName(typeid(error)), error.what()));
  }
}

void BackEndService::ApplyServerTime(std::string_view body) {
  const LocalTimeResponse reply = ParseLocalTimeResponse(body);
  if (!reply.Resolved) {
    LogUntrustedFallback("server response not resolved");
    return;
  }
  // With a server time of 10,000 ms and a device time of 9,400 ms the offset is 600, which Now()
  // adds.
  _serverOffset = Instant(std::chrono::milliseconds(reply.UnixMs)) - TimeService::DeviceNow();
  _geoData = reply.Geo;
  _isTimeTrusted = true;
  Log::Info("[BackEnd] Time synced. Server offset: {0} ms", _serverOffset.count());
}

void BackEndService::LogUntrustedFallback(std::string_view reason) const {
  if (!_isTimeTrusted) Log::Warning("[BackEnd][UNTRUSTED SOURCE] Local time fallback. Reason: {0}", reason);
}

}  // namespace hexfold::meta
