/*
 * Runs CurlHttp against loopback servers: a reply with an error status is still a reply, while
 * other ends raise HttpError. Fetch turns both into text, so a test can compare strings.
 */
#include "engine/desktop/curl_http.hpp"

#include <gmock/gmock.h>

#include "engine/base/format.hpp"
#include "engine/desktop/poll_until.hpp"
#include "support/loopback_server.hpp"

namespace hexfold {
namespace {

using testing::HasSubstr;

// "<status> <body>", or the failure's message.
std::string Fetch(const HttpRequest& request) {
  CurlHttp http;
  const auto reply = http.Get(request);
  // The request moves on only while the client is polled, which PollUntil does between its checks.
  if (!PollUntil(http, [&] { return reply.IsDone(); })) return "never ended";
  try {
    return Format("{0} {1}", reply.Result().Status, reply.Result().Body);
  } catch (const HttpError& error) {
    return error.what();
  }
}

TEST(CurlHttpTest, AnyStatusIsAResponse) {
  const LoopbackServer server(LoopbackServer::Response("teapot", 418));
  EXPECT_EQ(Fetch({server.Url() + "/tea"}), "418 teapot");
  EXPECT_THAT(server.LastRequest(), testing::StartsWith("GET /tea "));
}

TEST(CurlHttpTest, EveryOtherEndIsAFailure) {
  const LoopbackServer talkative(LoopbackServer::Response(std::string(5'000'000, 'x')));
  EXPECT_THAT(Fetch({talkative.Url()}), HasSubstr("too long"));
  const LoopbackServer silent(std::nullopt);
  EXPECT_THAT(Fetch({silent.Url(), 0.05F}), HasSubstr("Timeout"));
  // The temporary server is gone once this statement ends, so its address no longer has a
  // listener.
  const std::string gone = LoopbackServer(std::nullopt).Url();
  EXPECT_THAT(Fetch({gone}), HasSubstr("connect"));
  EXPECT_THAT(Fetch({"file:///proc/self/status"}), HasSubstr("Unsupported protocol"));
}

TEST(CurlHttpTest, CancellingHangsUp) {
  const LoopbackServer silent(std::nullopt);
  CurlHttp http;
  // The 600 second limit far exceeds the patience of PollUntil, so a timeout cannot pass for the
  // cancellation.
  const auto reply = http.Get({silent.Url(), 600});
  // Waits for the request to arrive, so that Cancel meets an open connection.
  ASSERT_TRUE(PollUntil(http, [&] { return !silent.LastRequest().empty(); }));
  reply.Cancel();
  EXPECT_TRUE(PollUntil(http, [&] { return silent.Served() == 1; }));
}

}  // namespace
}  // namespace hexfold
