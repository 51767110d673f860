/*
 * Turns the raw body of a time reply into a LocalTimeResponse, checking each member before it is
 * used. ParseBody yields a JSON value, ParseLocalTimeResponse decides whether it is unresolved,
 * malformed or usable, and the Read helpers fetch single members through FindMember. Absent
 * optional members become defaults, while a wrong type or an out-of-range number ends the whole
 * parse with BadReplyError.
 */
#include "meta/backend/local_time_response.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/format.hpp"
#include "engine/content/json.hpp"

namespace hexfold::meta {
namespace {

using JsonKindTest = bool (Json::*)() const noexcept;

// None for a member that is missing or null.
const Json* FindMember(const Json& object, const char* name, JsonKindTest isRightKind) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return nullptr;
  // Testing the kind first means the later get calls do not run into the JSON library's own type
  // error.
  if (!((*found).*isRightKind)()) throw BadReplyError(Format("'{0}' is of the wrong type", name));
  return &*found;
}

bool ReadFlag(const Json& object, const char* name) {
  // A missing flag reads as false, so a reply without 'resolved' counts as unresolved.
  const Json* member = FindMember(object, name, &Json::is_boolean);
  return member != nullptr && member->get<bool>();
}

std::optional<std::string> ReadText(const Json& object, const char* name) {
  const Json* member = FindMember(object, name, &Json::is_string);
  if (member == nullptr) return std::nullopt;
  return member->get<std::string>();
}

float ReadNumber(const Json& object, const char* name) {
  const Json* member = FindMember(object, name, &Json::is_number);
  const double value = member != nullptr ? member->get<double>() : 0;
  // Converting a double beyond float's range is undefined behaviour, so 1e39 is refused here;
  // float ends near 3.4e38.
  if (std::abs(value) > std::numeric_limits<float>::max()) throw BadReplyError(Format("'{0}' is out of range", name));
  return static_cast<float>(value);
}

// A time far in the future would be saved as the energy's timestamp, and stop its regeneration for good.
std::int64_t ReadUnixMs(const Json& reply) {
  const Json* member = FindMember(reply, "unixMs", &Json::is_number_integer);
  if (member == nullptr) throw BadReplyError("'unixMs' is missing");
  const auto value = member->get<std::int64_t>();
  // The library also counts unsigned numbers as integers; one above the signed 64-bit maximum
  // turns negative in the conversion and fails the first test.
  if (value <= 0 || value > LocalTimeResponse::kMaxUnixMs) throw BadReplyError("'unixMs' is out of range");
  return value;
}

GeoData ReadGeo(const Json& geo) {
  // One member of the wrong type, such as a number for 'postal', throws and discards the time
  // along with the location.
  return {.CountryIso = ReadText(geo, "countryIso"),
          .Country = ReadText(geo, "country"),
          .ContinentCode = ReadText(geo, "continentCode"),
          .Continent = ReadText(geo, "continent"),
          .RegionIso = ReadText(geo, "regionIso"),
          .Region = ReadText(geo, "region"),
          .City = ReadText(geo, "city"),
          .Postal = ReadText(geo, "postal"),
          .RegisteredCountryIso = ReadText(geo, "registeredCountryIso"),
          .Latitude = ReadNumber(geo, "latitude"),
          .Longitude = ReadNumber(geo, "longitude"),
          .AccuracyRadiusKm = ReadNumber(geo, "accuracyRadiusKm"),
          .IsInEuropeanUnion = ReadFlag(geo, "isInEuropeanUnion")};
}

Json ParseBody(std::string_view body) {
  // A blank body becomes JSON null before the parser sees it, since empty text is not valid JSON.
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
  try {
    return ParseJson(body);
  } catch (const std::runtime_error&) {
    // The parser's own message quotes the text that it stumbled over.
    throw BadReplyError("the reply is not valid JSON");
  }
}

}  // namespace

LocalTimeResponse ParseLocalTimeResponse(std::string_view body) {
  const Json reply = ParseBody(body);
  if (reply.is_null()) return {};
  if (!reply.is_object()) throw BadReplyError("the reply is not an object");
  // Checked before the time is read, so an unresolved reply may leave out 'unixMs' without raising
  // an error.
  if (!ReadFlag(reply, "resolved")) return {};

  LocalTimeResponse response{.Resolved = true, .UnixMs = ReadUnixMs(reply)};
  if (const Json* geo = FindMember(reply, "geo", &Json::is_object)) response.Geo = ReadGeo(*geo);
  return response;
}

std::optional<std::string> GeoText(const GeoData& geo, GeoField field) {
  switch (field) {
    case GeoField::CountryIso:
      return geo.CountryIso;
    case GeoField::Country:
      return geo.Country;
    case GeoField::ContinentCode:
      return geo.ContinentCode;
    case GeoField::Continent:
      return geo.Continent;
    case GeoField::RegionIso:
      return geo.RegionIso;
    case GeoField::Region:
      return geo.Region;
    case GeoField::City:
      return geo.City;
    case GeoField::Postal:
      return geo.Postal;
    case GeoField::RegisteredCountryIso:
      return geo.RegisteredCountryIso;
    case GeoField::Latitude:
      return Format("{0}", geo.Latitude);
    case GeoField::Longitude:
      return Format("{0}", geo.Longitude);
    case GeoField::AccuracyRadiusKm:
      return Format("{0}", geo.AccuracyRadiusKm);
    case GeoField::IsInEuropeanUnion:
      return Format("{0}", geo.IsInEuropeanUnion);
  }
  // Reached only by a value outside the enumeration; the numeric fields and the flag give text
  // even when the reply lacked them.
  return std::nullopt;
}

}  // namespace hexfold::meta
