/*
 * Turns the command line into `Options`. `Parse` walks the arguments as pairs of name and value
 * and hands each pair to `SetOption`, which writes one field; what is not named keeps its default.
 * `Prepare` has no option here and can be set only from code.
 */
#include "playtest/options.hpp"

#include "engine/space/screen.hpp"
#include "playtest/words.hpp"

namespace hexfold::playtest {

namespace {

Vec2 ParseSize(std::string_view text) {
  if (const auto size = ParseScreenSize(text)) return *size;
  throw std::invalid_argument(Format("'{0}' is not a size like 540x1080", text));
}

void SetOption(Options& options, std::string_view name, std::string_view value) {
  // The bound also keeps the product with 1000 below about 2.5e14, far within 64 bits.
  constexpr std::int64_t kLastSecondOfYear9999 = 253'402'300'799;
  if (name == "--data") {
    // Made absolute at once, so a later change of the working directory does not move the data.
    options.Data = std::filesystem::absolute(value);
  } else if (name == "--overlay") {
    // Checked here so that a mistyped folder is refused before the game starts.
    if (!std::filesystem::is_directory(value)) throw std::invalid_argument(Format("'{0}' is not a folder", value));
    options.Overlay = value;
  } else if (name == "--seed") {
    options.Seed = ParseNumber<std::uint64_t>(value);
  } else if (name == "--size") {
    options.Size = ParseSize(value);
  } else if (name == "--now") {
    options.NowMilliseconds = ParseNumber<std::int64_t>(value, 0, kLastSecondOfYear9999) * 1000;
  } else if (name == "--notch") {
    options.Notch = ParseNumber(value, 0.0F);
  } else if (name == "--model") {
    options.Model = value;
  } else if (name == "--language") {
    options.Language = value;
  } else if (name == "--settle") {
    options.SettlesFirst = ParseNumber(value, 0, 1) == 1;
  } else {
    throw std::invalid_argument(Format("unknown option '{0}'", name));
  }
}

}  // namespace

Options Options::Parse(std::span<const std::string_view> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    // Tested before the value is read. Of three arguments the first two are applied, and the third
    // is reported as lacking a value. If an option is given twice, the later value stands.
    if (i + 1 == arguments.size()) throw std::invalid_argument(Format("'{0}' lacks a value", arguments[i]));
    SetOption(options, arguments[i], arguments[i + 1]);
  }
  return options;
}

std::string_view Options::Usage() {
  return "Usage: playtest [--data DIR] [--overlay DIR] [--seed N] [--size WxH] [--now UNIX_SECONDS]\n"
         "                [--notch PIXELS] [--model NAME] [--language CODE] [--settle 0|1] < script\n";
}

}  // namespace hexfold::playtest
