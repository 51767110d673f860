#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace hexfold::inline engine {

// Declared only; a file that looks inside includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

// Throws std::runtime_error, with a message fit for the log, for a text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

}  // namespace hexfold::inline engine
