#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/headless/headless_platform.hpp"

namespace hexfold::playtest {

struct Options {
  // Throws `std::invalid_argument` for arguments that it does not understand.
  static Options Parse(std::span<const std::string_view> arguments);
  static std::string_view Usage();

  std::filesystem::path Data;
  std::filesystem::path Overlay;
  std::uint64_t Seed = 1;
  Vec2 Size{540, 1080};
  std::int64_t NowMilliseconds = ManualClock::kDefaultMilliseconds;
  // The pixels at the top of the screen that lie outside the safe area.
  float Notch = 0;
  std::string Model = "Headless";
  std::string Language = "en";
  // Off, a script begins with the first frame and so can watch the start-up.
  bool SettlesFirst = true;
  // Sets the platform up further, before the game starts.
  std::function<void(HeadlessPlatform&)> Prepare;
};

}  // namespace hexfold::playtest
