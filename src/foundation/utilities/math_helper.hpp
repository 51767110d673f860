#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfold::inline foundation::MathHelper {

// These two read digits up to the first other character, and saturate. The second trims, and takes a "-".
std::uint32_t StringToUint(std::string_view text);
int StringToInt(std::string_view text);
// From the first five characters, with "," as a decimal point and without spaces and "'". 0 when they are no number.
float StringToFloat(std::string_view text);

// 999, 1k, 1.5k: the hundreds are cut off, not rounded.
std::string IntToKString(int number, char separator, char sign1000);
// Groups of `count` digits, counted from the right: "12345" by 3 gives 12 and 345.
std::vector<int> SplitAndConvertToIntegers(std::string_view digits, int count);

// Moves a probability by the logarithm of the coefficient, but never to 0 or beyond 1.
float CalculateCoefficient(float probability, float coefficient);
// Halves go to the even neighbour unless `round` says otherwise.
float RoundToDecimals(float value, int decimals, const std::function<float(float)>& round = {});

}  // namespace hexfold::inline foundation::MathHelper
