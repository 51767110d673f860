#pragma once

// Composite formatting, as string tables and templates use it: "{0}", "{1:N0}", "{0,5}", and "{{" for a brace.
// Numbers take N<digits> (grouped), F<digits>, D<digits> and pictures such as "00", "0.0" and "#". A `DateTime` takes
// yyyy, MM, dd, HH, mm and ss. Nothing here depends on the C locale.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/describe.hpp"

namespace hexfold::inline engine {

// A reading of a wall clock, for display: milliseconds since 1970 on that clock.
struct DateTime {
  std::int64_t Milliseconds = 0;
};

// One argument: a number, a text, a `DateTime`, or anything that has a `ToString` beside it.
class FormatArg {
 public:
  FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
  FormatArg(const char* text) : _value(std::string(text)) {}
  FormatArg(std::string_view text) : _value(std::string(text)) {}
  FormatArg(std::string text) : _value(std::move(text)) {}
  FormatArg(float value) : _value(value) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(DateTime value) : _value(value) {}
  template <std::integral T>
  FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
  template <class T>
    requires requires(const T& value) { ToString(value); }
  FormatArg(const T& value) : _value(std::string(ToString(value))) {}

  // None when the specifier does not suit the value.
  std::optional<std::string> Render(std::string_view specifier) const;

 private:
  std::variant<std::string, std::int64_t, float, double, DateTime> _value;
};

// None when the format is malformed or names an argument that is not there.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);

// A bad format comes back as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> packed{FormatArg(args)...};
  return TryFormat(format, packed).value_or(std::string(format));
}

}  // namespace hexfold::inline engine
