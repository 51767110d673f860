#pragma once

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.hpp"

namespace hexfold::playtest {

using Words = std::vector<std::string>;

// At white space.
Words SplitWords(std::string_view line);

// Throws `std::invalid_argument` unless the whole word is a number in the range.
template <class T>
T ParseNumber(std::string_view word, T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || !(value >= min && value <= max)) {
    throw std::invalid_argument(Format("'{0}' is not a number that fits here", word));
  }
  return value;
}

}  // namespace hexfold::playtest
