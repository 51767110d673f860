/*
 * Tests how the game learns the time and place from its server and what it does when the server
 * misbehaves. Parsing and settings are checked alone, the sync schedule with scripted replies on a
 * manual clock, and the network path with the real client against a server on the loopback
 * interface. The loopback tests poll in real time while the game clock stands still, so clock
 * offsets can be compared exactly. Replies carry the word "secret" to show that their content
 * never reaches an error message or log line being checked.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/desktop/curl_http.hpp"
#include "meta/backend/backend_service.hpp"
#include "meta/backend/backend_settings.hpp"
#include "support/loopback_server.hpp"
#include "support/platform_test.hpp"

namespace hexfold::meta {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A complete reply. The doubled braces are Format's escapes for single ones, and "other" is a
// field that the parser has to ignore.
std::string ReplyAt(std::int64_t unixMs) {
  return Format(R"({{"resolved": true, "unixMs": {0}, "ip": "secret", "other": [1],
                     "geo": {{"city": "Kyiv", "latitude": 50.45, "isInEuropeanUnion": false}}}})",
                unixMs);
}

TEST(LocalTimeResponseTest, RefusesWhatIsNoReplyWithoutQuotingIt) {
  // Ten thousand open brackets would exhaust the stack of a parser that recurses without a limit.
  // 18446744073709551615 is valid JSON but too large for a signed 64-bit number. A resolved reply
  // needs a time from 1 to kMaxUnixMs, so 0, -1 and one past the maximum are refused.
  const std::string bodies[] = {
      "<html>secret</html>",
      R"({"ip": "secret)",
      R"(["secret"])",
      std::string(10'000, '['),
      R"({"resolved": "secret", "unixMs": 5})",
      R"({"resolved": true})",
      R"({"resolved": true, "unixMs": "5"})",
      R"({"resolved": true, "unixMs": 1e300})",
      R"({"resolved": true, "unixMs": 18446744073709551615})",
      R"({"resolved": true, "unixMs": 5, "geo": "secret"})",
      R"({"resolved": true, "unixMs": 5, "geo": {"city": 5}})",
      R"({"resolved": true, "unixMs": 5, "geo": {"latitude": 1e300}})",
      ReplyAt(0),
      ReplyAt(-1),
      ReplyAt(LocalTimeResponse::kMaxUnixMs + 1),
  };
  for (const std::string& body : bodies) {
    EXPECT_THAT([&] { ParseLocalTimeResponse(body); }, testing::ThrowsMessage<BadReplyError>(Not(HasSubstr("secret"))))
        << body.substr(0, 80);
  }
  // An empty or incomplete reply is no error, it just counts as unresolved. Keys are
  // case-sensitive, so "Resolved" is an unknown field.
  for (const char* body : {"", "null", "{}", R"({"Resolved": true, "unixMs": 5})"}) {
    EXPECT_FALSE(ParseLocalTimeResponse(body).Resolved) << body;
  }
  EXPECT_TRUE(ParseLocalTimeResponse(ReplyAt(LocalTimeResponse::kMaxUnixMs)).Resolved);
}

TEST(BackEndSettingsTest, TheEnvironmentChoosesTheServer) {
  // With no environment given, the dev host is used. The port depends on the environment too.
  EXPECT_EQ(FromJson<BackEndSettings>(R"({"devHost": "dev"})").BaseUrl(), "http://dev:8081/api/v1");
  EXPECT_EQ(FromJson<BackEndSettings>(R"({"environment": "Release", "releaseHost": "live"})").BaseUrl(),
            "http://live:8080/api/v1");
}

class BackEndTest : public PlatformTest {
 protected:
  // Empty settings, so the defaults apply until a test writes others.
  BackEndTest() : PlatformTest({{"settings/BackEndSettings.json", "{}"}}) {}

  // How far the corrected time runs ahead of the device's clock; negative when it is behind.
  static std::chrono::milliseconds Offset() { return TimeService::UtcNow() - TimeService::DeviceNow(); }
};

TEST_F(BackEndTest, SyncsEveryTwoMinutesAndKeepsTheLastGoodOffset) {
  ScriptedHttp& http = _platform.Http();
  const auto serveAhead = [&](std::int64_t milliseconds) {
    http.Server = [this, milliseconds](const HttpRequest&) {
      // The status 500 is deliberate: a readable body is accepted whatever the status says.
      return HttpResponse{500, ReplyAt(_platform.Clock().UtcMilliseconds() + milliseconds)};
    };
  };
  BackEndService backend(http);
  backend.Initialize();
  RunSeconds(119);
  // The first request goes out on initializing and the next is due after 120 seconds. It fails, as
  // no server is set yet.
  EXPECT_EQ(http.RequestCount, 1);
  EXPECT_EQ(http.LastRequest.TimeoutSeconds, 10);
  EXPECT_EQ(_log.TakeWarnings("UNTRUSTED SOURCE"), 1);

  serveAhead(90'000);
  // This passes second 120, so the second request meets the server.
  RunSeconds(2);
  EXPECT_EQ(Offset(), 90s);

  http.Server = nullptr;
  RunSeconds(120);
  EXPECT_EQ(Offset(), 90s);
  EXPECT_FALSE(backend.IsConnected());
  // A failed sync ends the connection but not the trust in the time: the last offset stays in use,
  // without a warning.
  EXPECT_TRUE(backend.IsTimeTrusted());
  EXPECT_EQ(_log.TakeWarnings(""), 0);

  serveAhead(-5000);
  RunSeconds(120);
  EXPECT_EQ(Offset(), -5s);
}

// The real HTTP client, with less patience.
class ImpatientHttp final : public IHttpClient {
 public:
  Task<HttpResponse> Get(const HttpRequest& request) override {
    // Takes the shorter of the two time-outs. The default of 600 leaves the service's own 10
    // seconds in force.
    return Client.Get({request.Url, std::min(request.TimeoutSeconds, TimeoutSeconds), request.MaxBodyBytes});
  }

  CurlHttp Client;
  float TimeoutSeconds = 600;
};

class BackEndOnLoopbackTest : public BackEndTest {
 protected:
  // Half of the request's time-out: anything that waited for the server would take longer, on however busy a machine.
  static constexpr auto kStall = 5s;

  void Connect(int port) {
    // The settings have to be in place before the service is created.
    _content.Write("settings/BackEndSettings.json",
                   Format(R"({{"environment": "Localhost", "localhostPort": {0}}})", port));
    _backend.emplace(_http).Initialize();
  }

  // Polls, without running game time, as frames would.
  void PollUntil(const std::function<bool()>& isMet) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isMet()) {
      const auto start = std::chrono::steady_clock::now();
      // A failed ASSERT leaves only this function, and the test goes on after the call.
      ASSERT_LT(start, deadline);
      _http.Client.Poll();
      // Measures a single poll, which must return without waiting for the network.
      ASSERT_LT(std::chrono::steady_clock::now() - start, kStall);
      std::this_thread::sleep_for(1ms);
    }
  }

  // Declared before the service that uses it, and so destroyed after it.
  ImpatientHttp _http;
  std::optional<BackEndService> _backend;
};

TEST_F(BackEndOnLoopbackTest, AGoodReplyCorrectsTheClockAndPlacesThePlayer) {
  // The manual clock still shows its default time, as no game time passes, so the offset is
  // exactly 90 seconds.
  const LoopbackServer server(LoopbackServer::Response(ReplyAt(ManualClock::kDefaultMilliseconds + 90'000)));
  Connect(server.Port());
  EXPECT_FALSE(_backend->GetGeo(GeoField::Latitude));
  PollUntil([&] { return _backend->IsConnected(); });

  EXPECT_THAT(server.LastRequest(), testing::StartsWith("GET /api/v1/localtime "));
  EXPECT_EQ(Offset(), 90s);
  EXPECT_EQ(_backend->GetGeo(GeoField::Latitude), "50.45");
  EXPECT_EQ(_backend->GetGeo(GeoField::City), "Kyiv");
  EXPECT_EQ(_backend->GetGeo(GeoField::IsInEuropeanUnion), "False");
  // A field that the reply left out stays empty, just as all fields are before the first reply.
  EXPECT_FALSE(_backend->GetGeo(GeoField::Postal));
  EXPECT_THAT(_log.Lines(LogLevel::Info), Each(Not(HasSubstr("secret"))));
}

TEST_F(BackEndOnLoopbackTest, QuittingHangsUpOnASilentServer) {
  const LoopbackServer silent(std::nullopt);
  Connect(silent.Port());
  // Waits until the request has arrived, so that the service is destroyed in the middle of a
  // transfer.
  PollUntil([&] { return !silent.LastRequest().empty(); });

  const auto start = std::chrono::steady_clock::now();
  _backend.reset();
  // The server counts the connection as served once the client hangs up. That has to happen well
  // before the 10-second time-out, and giving up on purpose is not worth a warning.
  PollUntil([&] { return silent.Served() == 1; });
  EXPECT_LT(std::chrono::steady_clock::now() - start, kStall);
  EXPECT_EQ(_log.TakeWarnings(""), 0);
}

// One way for a server to fail, with the text expected in the warning and the connection state
// expected afterwards.
struct BadServer {
  std::string Name;
  // None for no answer at all.
  std::optional<std::string> Body;
  std::string Reason;
  bool IsConnected = false;
  bool IsListening = true;
};

// GoogleTest builds the test's name from this output, so names must be unique and made of letters,
// digits or underscores.
void PrintTo(const BadServer& server, std::ostream* out) { *out << server.Name; }

class BadServerTest : public BackEndOnLoopbackTest, public testing::WithParamInterface<BadServer> {};

TEST_P(BadServerTest, LeavesTheDevicesClockWithOneWarning) {
  const BadServer& bad = GetParam();
  std::optional<LoopbackServer> server(std::in_place,
                                       bad.Body ? std::optional(LoopbackServer::Response(*bad.Body)) : std::nullopt);
  // Only the silent server has to run into the time-out. The others keep the normal one, so that a
  // slow machine does not cut them off.
  if (bad.IsListening && !bad.Body) _http.TimeoutSeconds = 0.2F;
  Connect(server->Port());
  // The server was needed for its port number. Once it is gone, nothing listens there and the
  // connection is refused.
  if (!bad.IsListening) server.reset();
  PollUntil([&] { return !_log.Lines(LogLevel::Warning).empty(); });

  EXPECT_THAT(_log.Lines(LogLevel::Warning), ElementsAre(AllOf(HasSubstr(bad.Reason), Not(HasSubstr("secret")))));
  // An unresolved reply is still an answer: the service is connected, but the time is not trusted.
  EXPECT_EQ(_backend->IsConnected(), bad.IsConnected);
  EXPECT_FALSE(_backend->IsTimeTrusted());
  EXPECT_EQ(Offset(), 0s);
}

INSTANTIATE_TEST_SUITE_P(
    BackEnd, BadServerTest,
    testing::Values(BadServer{"Unresolved", R"({"resolved": false, "unixMs": 5, "ip": "secret"})", "not resolved",
                              true},
                    BadServer{"Garbage", "{\"secret\xFF", "BadReplyError: the reply is not valid JSON"},
                    BadServer{"WrongTypes", R"({"resolved": true, "unixMs": "secret"})", "'unixMs'"},
                    BadServer{"Huge", ReplyAt(5) + std::string(2'000'000, ' '), "too long"},
                    BadServer{"Refused", std::nullopt, "connect", false, false},
                    BadServer{"Silent", std::nullopt, "Timeout"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace hexfold::meta
