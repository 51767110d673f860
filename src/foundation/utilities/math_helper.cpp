/*
 * Turns short texts into numbers, numbers into short texts, and adjusts probabilities and
 * decimals. The integer readers build on one another: groups of digits go through StringToInt,
 * which leaves the digits themselves to StringToUint.
 */
#include "foundation/utilities/math_helper.hpp"

#include <stdexcept>

#include "engine/base/format.hpp"
#include "engine/base/math.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::inline foundation::MathHelper {

std::uint32_t StringToUint(std::string_view text) {
  std::uint32_t number = 0;
  const auto error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
  // Without a leading digit, from_chars leaves the number at 0, so empty text gives 0 as well.
  return error == std::errc::result_out_of_range ? std::numeric_limits<std::uint32_t>::max() : number;
}

int StringToInt(std::string_view text) {
  text = Trim(text);
  // The value is widened before it is negated, because negating an unsigned number would wrap
  // around.
  return Saturate(text.starts_with('-') ? -std::int64_t{StringToUint(text.substr(1))} : StringToUint(text));
}

float StringToFloat(std::string_view text) {
  std::string number(text.substr(0, 5));
  std::ranges::replace(number, ',', '.');
  std::erase_if(number, [](char c) { return c == ' ' || c == '\''; });
  const float value = ParseNumber<float>(number).value_or(0);
  return std::isfinite(value) ? value : 0;
}

std::string IntToKString(int number, char separator, char sign1000) {
  // In 64 bits, because the lowest int has no positive counterpart in an int.
  const std::int64_t size = std::abs(std::int64_t{number});
  if (size < 1000) return std::to_string(number);
  std::string text = std::to_string(number / 1000);
  // 1550 leaves 550 and adds a 5; 1050 leaves 50 and adds a 0, as in 1.0k; 2000 leaves nothing and
  // stays 2k.
  if (size % 1000 != 0) text += separator + std::to_string(size % 1000 / 100);
  return text + sign1000;
}

std::vector<int> SplitAndConvertToIntegers(std::string_view digits, int count) {
  if (count <= 0) throw std::invalid_argument("The size of a group must be positive");
  const auto width = static_cast<std::size_t>(count);
  // Zeros in front fill the first group: "12345" by 3 becomes "012345". The outer remainder adds
  // none when the length already fits, and empty text gives no groups.
  const std::string padded = std::string((width - digits.size() % width) % width, '0').append(digits);
  std::vector<int> groups;
  for (std::size_t at = 0; at < padded.size(); at += width) groups.push_back(StringToInt(padded.substr(at, width)));
  return groups;
}

float CalculateCoefficient(float probability, float coefficient) {
  // The logarithm takes the coefficient's sign, and 0 changes nothing: 0.5 with -0.5 gives about
  // 0.095, while 0.5 with 1 reaches 1.19 and is cut to 1.
  return std::clamp(probability + std::copysign(std::log1p(std::abs(coefficient)), coefficient), 0.00001F, 1.0F);
}

float RoundToDecimals(float value, int decimals, const std::function<float(float)>& round) {
  const float factor = std::pow(10.0F, static_cast<float>(decimals));
  // By default 0.125 to two decimals is 12.5, then 12, then 0.12.
  return (round ? round(value * factor) : std::nearbyint(value * factor)) / factor;
}

}  // namespace hexfold::inline foundation::MathHelper
