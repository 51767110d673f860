/*
 * Fills composite formats by consuming them from the left. `TryFormat` copies plain text and hands
 * what stands in braces to `RenderPlaceholder`, which picks the argument, has `FormatArg::Render`
 * turn it into text by its type, and pads the result. A number with a specifier goes through
 * `RenderNumber`, which parses the specifier into a `NumberStyle` and then edits the digits as
 * text. A bad index, width or number specifier travels up as an empty optional and voids the whole
 * result.
 */
#include "engine/base/format.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace hexfold::inline engine {

namespace {

// Bounds widths and digit counts, so that a bad format cannot ask for a huge text.
constexpr int kMaxWidth = 99;

// The whole text must be one number: "", "5x", "+5" and "100" all give none, while "-5" passes.
std::optional<int> ParseSmallNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value > kMaxWidth || value < -kMaxWidth) return std::nullopt;
  return value;
}

// `WholeDigits` is a minimum, filled up with zeros; at 0, a whole part of zero vanishes.
struct NumberStyle {
  std::size_t WholeDigits = 1;
  int Decimals = 0;
  bool TrimsDecimals = false;
  bool Grouped = false;
};

std::optional<NumberStyle> ParseNumberStyle(std::string_view specifier) {
  // A picture: "00.0" asks for two whole digits and one decimal. An empty specifier is caught here
  // too, so `front()` below has a character to read.
  if (specifier.find_first_not_of("0#.") == std::string_view::npos) {
    const std::string_view whole = specifier.substr(0, specifier.find('.'));
    const std::string_view fraction = specifier.substr(std::min(whole.size() + 1, specifier.size()));
    return NumberStyle{.WholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                       .Decimals = static_cast<int>(fraction.size()),
                       .TrimsDecimals = fraction.ends_with('#')};
  }
  const char kind = specifier.front();
  // A bare D means one digit, a bare F or N two decimals.
  const auto digits = specifier.size() > 1 ? ParseSmallNumber(specifier.substr(1)) : std::optional(kind == 'D' ? 1 : 2);
  if (!digits || *digits < 0) return std::nullopt;
  if (kind == 'D') return NumberStyle{.WholeDigits = static_cast<std::size_t>(std::max(*digits, 1))};
  if (kind == 'F' || kind == 'N') return NumberStyle{.Decimals = *digits, .Grouped = kind == 'N'};
  return std::nullopt;
}

// A long double holds every 64-bit integer exactly.
std::optional<std::string> RenderNumber(long double value, std::string_view specifier) {
  const auto style = ParseNumberStyle(specifier);
  if (!style) return std::nullopt;
  if (!std::isfinite(value)) return fmt::format("{}", static_cast<double>(value));

  // The sign is left out until the end, so that padding and grouping see digits alone.
  const std::string digits = fmt::format("{:.{}f}", std::abs(value), style->Decimals);
  std::string whole = digits.substr(0, digits.find('.'));
  std::string fraction = digits.substr(whole.size());
  // Under "0.##", 2.5 goes from ".50" to ".5". For 2 nothing but ".00" is found, npos + 1 wraps to
  // 0, and the point goes as well.
  if (style->TrimsDecimals) fraction.erase(fraction.find_last_not_of(".0") + 1);
  // Lets "#" render zero as nothing. A style that wants whole digits gets its zero back from the
  // next line.
  if (whole == "0") whole.clear();
  if (whole.size() < style->WholeDigits) whole.insert(0, style->WholeDigits - whole.size(), '0');
  // Works from the right, so the positions still to come do not shift: 1234567 becomes 1234,567
  // and then 1,234,567.
  for (std::size_t end = whole.size(); style->Grouped && end > 3; end -= 3) whole.insert(end - 3, ",");

  // Judged after rounding: -0.04 with F1 has the digits "0.0" and gets no minus.
  const bool isNegative = value < 0 && digits.find_first_not_of(".0") != std::string::npos;
  return (isNegative ? "-" : "") + whole + fraction;
}

std::string RenderDateTime(DateTime value, std::string_view specifier) {
  using namespace std::chrono;
  const sys_time<milliseconds> instant{milliseconds{value.Milliseconds}};
  // Rounds down, not toward zero, so times before 1970 work: -1 ms falls on 1969-12-31 at
  // 23:59:59.
  const auto midnight = floor<days>(instant);
  const year_month_day date{midnight};
  const hh_mm_ss time{instant - midnight};
  const std::pair<std::string_view, std::int64_t> fields[] = {{"yyyy", static_cast<int>(date.year())},
                                                              {"MM", static_cast<unsigned>(date.month())},
                                                              {"dd", static_cast<unsigned>(date.day())},
                                                              {"HH", time.hours().count()},
                                                              {"mm", time.minutes().count()},
                                                              {"ss", time.seconds().count()}};

  std::string text(specifier.empty() ? "yyyy-MM-dd HH:mm:ss" : specifier);
  for (const auto& [name, number] : fields) {
    // Replaces the first occurrence of each field, padded to the length of its name: March gives
    // "03" for MM. Case tells months from minutes.
    if (const auto at = text.find(name); at != std::string::npos) {
      text.replace(at, name.size(), fmt::format("{:0{}}", number, name.size()));
    }
  }
  return text;
}

// Renders what stands between two braces: index[,width][:specifier].
std::optional<std::string> RenderPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  // Without a colon `head` is the whole text, and the minimum keeps `substr` from starting past
  // the end, which would throw.
  const std::string_view specifier = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
  const auto comma = head.find(',');
  const auto index = ParseSmallNumber(head.substr(0, comma));
  const auto width = comma == std::string_view::npos ? std::optional(0) : ParseSmallNumber(head.substr(comma + 1));
  if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

  auto text = args[static_cast<std::size_t>(*index)].Render(specifier);
  if (!text || *width == 0) return text;
  // A positive width aligns right, a negative one left: 42 gives "   42" for "{0,5}" and "42   "
  // for "{0,-5}".
  return *width > 0 ? fmt::format("{:>{}}", *text, *width) : fmt::format("{:<{}}", *text, -*width);
}

}  // namespace

std::optional<std::string> FormatArg::Render(std::string_view specifier) const {
  return std::visit(
      [specifier]<class T>(const T& value) -> std::optional<std::string> {
        if constexpr (std::is_same_v<T, std::string>) {
          // Texts ignore the specifier.
          return value;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return RenderDateTime(value, specifier);
        } else {
          return specifier.empty() ? fmt::format("{}", value) : RenderNumber(value, specifier);
        }
      },
      _value);
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  while (!format.empty()) {
    // Must come before the single braces, or "{{" would open a placeholder. "{{0}}" gives "{0}".
    if (format.starts_with("{{") || format.starts_with("}}")) {
      text += format.front();
      format.remove_prefix(2);
    } else if (format.front() == '{') {
      const auto close = format.find('}');
      if (close == std::string_view::npos) return std::nullopt;
      const auto rendered = RenderPlaceholder(format.substr(1, close - 1), args);
      if (!rendered) return std::nullopt;
      text += *rendered;
      format.remove_prefix(close + 1);
    } else if (format.front() == '}') {
      return std::nullopt;
    } else {
      text += format.front();
      format.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace hexfold::inline engine
