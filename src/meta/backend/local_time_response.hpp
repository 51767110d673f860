#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hexfold::meta {

// Where the server places the player.
struct GeoData {
  std::optional<std::string> CountryIso;
  std::optional<std::string> Country;
  std::optional<std::string> ContinentCode;
  std::optional<std::string> Continent;
  std::optional<std::string> RegionIso;
  std::optional<std::string> Region;
  std::optional<std::string> City;
  std::optional<std::string> Postal;
  std::optional<std::string> RegisteredCountryIso;
  float Latitude = 0;
  float Longitude = 0;
  float AccuracyRadiusKm = 0;
  bool IsInEuropeanUnion = false;
};

enum class GeoField {
  CountryIso,
  Country,
  ContinentCode,
  Continent,
  RegionIso,
  Region,
  City,
  Postal,
  RegisteredCountryIso,
  Latitude,
  Longitude,
  AccuracyRadiusKm,
  IsInEuropeanUnion,
};

std::optional<std::string> GeoText(const GeoData& geo, GeoField field);

// What the game uses of the server's reply.
struct LocalTimeResponse {
  // The last moment of the year 9999.
  static constexpr std::int64_t kMaxUnixMs = 253'402'300'799'999;

  bool Resolved = false;
  // From 1 to `kMaxUnixMs` in a resolved reply.
  std::int64_t UnixMs = 0;
  std::optional<GeoData> Geo;
};

// The message never quotes the reply, which holds the player's address and whereabouts.
class BadReplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Takes any bytes. An empty body and "null" are unresolved replies; what is not a reply throws `BadReplyError`.
LocalTimeResponse ParseLocalTimeResponse(std::string_view body);

}  // namespace hexfold::meta
