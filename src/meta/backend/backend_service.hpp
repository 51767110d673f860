#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/http.hpp"
#include "foundation/clock/time_service.hpp"
#include "meta/backend/local_time_response.hpp"

namespace hexfold::meta {

// The client of the time server. As the application clock's source it gives the device's time, corrected by the last
// usable reply.
class IBackEndService : public ITimeSource {
 public:
  // Whether the last request got a reply that could be read, usable or not.
  virtual bool IsConnected() const = 0;
  // From the first usable reply on.
  virtual bool IsTimeTrusted() const = 0;

  // Of the last usable reply.
  virtual const std::optional<GeoData>& TryGetGeo() const = 0;
  std::optional<std::string> GetGeo(GeoField field) const {
    const auto& geo = TryGetGeo();
    return geo ? GeoText(*geo, field) : std::nullopt;
  }
};

class BackEndService final : public IBackEndService, public Object {
 public:
  static constexpr std::string_view SettingsPath = "BackEndSettings";
  static constexpr std::string_view LocalTimeEndpoint = "/localtime";
  static constexpr float SyncIntervalSeconds = 120;
  static constexpr float RequestTimeoutSeconds = 10;
  // A reply is a few hundred bytes. It is parsed within a frame, so a much longer one is refused unread.
  static constexpr std::size_t MaxReplyBytes = std::size_t{16} * 1024;

  explicit BackEndService(IHttpClient& http) : _http(http) {}

  // Becomes the application clock's source, and begins to ask the server.
  void Initialize();

  Instant Now() const override { return TimeService::DeviceNow() + _serverOffset; }
  bool IsConnected() const override { return _isConnected; }
  bool IsTimeTrusted() const override { return _isTimeTrusted; }
  const std::optional<GeoData>& TryGetGeo() const override { return _geoData; }

 private:
  Task<> SyncLoopAsync(HttpRequest request);
  Task<> SyncAsync(HttpRequest request);
  void ApplyServerTime(std::string_view body);
  void LogUntrustedFallback(std::string_view reason) const;

  IHttpClient& _http;
  std::chrono::milliseconds _serverOffset{0};
  std::optional<GeoData> _geoData;
  bool _isConnected = false;
  bool _isTimeTrusted = false;
};

}  // namespace hexfold::meta
