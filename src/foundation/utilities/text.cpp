/*
 * Trims, lowers and splits text byte by byte. Trim and Split return views into the caller's
 * characters, which must outlive them, while ToLowerAscii returns a copy.
 */
#include "foundation/utilities/text.hpp"

namespace hexfold::inline foundation {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Without this return, substr would throw for text that is empty or all white space.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator is a piece even when empty: "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

}  // namespace hexfold::inline foundation
