/*
 * Holds the hosts, ports and path prefix of three server environments and builds the base URL for
 * the one selected, with Dev as the default.
 */
#pragma once

#include <string>

#include "engine/base/format.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::meta {

BOOST_DEFINE_ENUM_CLASS(ServerEnvironment, Release, Dev, Localhost)

class BackEndSettings : public Asset {
 public:
  ServerEnvironment Environment() const { return _environment; }

  std::string BaseUrl() const {
    if (_environment == ServerEnvironment::Release) return UrlOn(_releaseHost, _releasePort);
    if (_environment == ServerEnvironment::Localhost) return UrlOn("localhost", _localhostPort);
    // Reached for Dev, and for any value that the two tests above do not match.
    return UrlOn(_devHost, _devPort);
  }

 private:
  std::string UrlOn(const std::string& host, int port) const {
    // No slash follows the prefix, so an endpoint appended to the result brings its own.
    return Format("http://{0}:{1}/{2}", host, port, _apiKeyword);
  }

  ServerEnvironment _environment = ServerEnvironment::Dev;
  std::string _apiKeyword = "api/v1";
  std::string _releaseHost;
  int _releasePort = 8080;
  std::string _devHost;
  int _devPort = 8081;
  int _localhostPort = 8080;

  HEXFOLD_FIELDS(BackEndSettings, _environment, _apiKeyword, _releaseHost, _releasePort, _devHost, _devPort,
                 _localhostPort)
};

}  // namespace hexfold::meta
