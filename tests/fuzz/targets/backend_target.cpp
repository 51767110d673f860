/*
 * Feeds arbitrary text to the parser of time replies and checks what it promises of both accepted
 * and refused input.
 */
#include "fuzz/targets/fuzz_target.hpp"
#include "meta/backend/local_time_response.hpp"

namespace hexfold::fuzz {

namespace {

class BackendReply final : public Target {
 public:
  void Run(const std::string& input) override {
    using namespace meta;
    try {
      const LocalTimeResponse reply = ParseLocalTimeResponse(input);
      Require(!reply.Resolved || (reply.UnixMs > 0 && reply.UnixMs <= LocalTimeResponse::kMaxUnixMs),
              "a resolved reply has a usable time");
      if (!reply.Geo) return;
      // Asks for each field by number, which relies on IsInEuropeanUnion being the last value of
      // the enumeration.
      for (int field = 0; field <= static_cast<int>(GeoField::IsInEuropeanUnion); ++field) {
        GeoText(*reply.Geo, static_cast<GeoField>(field));
      }
    } catch (const BadReplyError& error) {
      // Length stands in for content here: a longer message is taken as a sign that the reply was
      // copied into it.
      constexpr std::size_t kLongestOwnMessage = 50;
      Require(std::string_view(error.what()).size() <= kLongestOwnMessage, "a refusal does not quote the reply");
    }
  }
};

}  // namespace

std::unique_ptr<Target> MakeBackendReply() { return std::make_unique<BackendReply>(); }

}  // namespace hexfold::fuzz
