#pragma once

// Small text tools that, unlike the C library's, never depend on the locale.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfold::inline foundation {

std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
// Empty pieces count, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The whole text as a number, with a sign and white space around it allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace hexfold::inline foundation
