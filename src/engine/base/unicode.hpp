#pragma once

#include <string>
#include <string_view>

namespace hexfold::inline engine {

// In both, each malformed sequence gives a question mark.
std::u32string DecodeUtf8(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace hexfold::inline engine
