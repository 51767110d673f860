#include "engine/content/json.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hexfold::inline engine {

Json ParseJson(std::string_view text) {
  // Copying, merging and printing a document all recurse, so depth must be bounded on the way in.
  constexpr int kMaxDepth = 64;
  const auto limitDepth = [](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
    if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deep");
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw std::runtime_error(std::string(message.substr(message.find(' ') + 1)));
  }
}

}  // namespace hexfold::inline engine
