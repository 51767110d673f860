#pragma once

// A packed save is one line: the Base64 of the gzip of the JSON, preceded by the digest of that Base64 text.

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/save/save_settings.hpp"

namespace hexfold::inline foundation {

enum class ContentType { Json, Compressed, Invalid };

namespace StringZip {

// A thousand times a real save. What inflates beyond it is not a packed save.
constexpr std::size_t kMaxUnpackedSize = std::size_t{4} << 20;

std::string Zip(std::string_view text, HashType hashType);
// Throws when the text cannot be unpacked or its digest does not match.
std::string UnzipAndVerify(std::string_view text, HashType hashType);

// `isZip` says that the text is about to be packed, and so has no digest in front.
ContentType GetContentType(std::string_view text, HashType hashType, bool isZip);
// These give the text back unchanged unless it is JSON, or a packed save.
std::string GetZip(std::string_view text, HashType hashType);
std::string GetUnzip(std::string_view text, HashType hashType);

}  // namespace StringZip

}  // namespace hexfold::inline foundation
