/*
 * Decodes UTF-8 into code points, from which the UTF-16 form is then built.
 */
#include "engine/base/unicode.hpp"

#include <bit>

namespace hexfold::inline engine {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the sequence's length: 0 for ASCII, 2 for 0xC3, and 1 for a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    char32_t codePoint = lead & (0x7FU >> length);
    int taken = 1;
    // Stops before a byte that continues nothing, which then starts the next character.
    for (; taken < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++taken) {
      codePoint = codePoint << 6U | (static_cast<unsigned char>(text[i++]) & 0x3FU);
    }
    decoded += length == 0 || (length > 1 && taken == length) ? codePoint : U'?';
  }
  return decoded;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    if (codePoint < 0x10000) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // A surrogate pair: U+1F600 becomes 0xD83D, 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return units;
}

}  // namespace hexfold::inline engine
