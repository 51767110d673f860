#pragma once

// Bytes as text. Bytes are held in strings throughout.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/save_settings.hpp"

namespace hexfold::inline foundation {

std::string ToBase64(std::string_view bytes);
// White space is passed over. None for anything else that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

// Both throw for a value that is no `HashType`.
namespace HashHelper {

std::size_t GetHashLength(HashType type);
// In lower-case hexadecimal. `NONE` gives the input back.
std::string ComputeHash(std::string_view input, HashType type);

}  // namespace HashHelper

// Strings as C libraries want them.
inline const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace hexfold::inline foundation
