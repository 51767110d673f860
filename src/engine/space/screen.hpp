#pragma once

#include <optional>
#include <string_view>

#include "engine/base/ambient.hpp"
#include "engine/base/describe.hpp"
#include "engine/base/math.hpp"

namespace hexfold::inline engine {

BOOST_DEFINE_ENUM_CLASS(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)

// The area that the game draws on, in pixels from its bottom-left corner. The platform keeps it up to date.
struct Screen : Ambient<Screen> {
  Vec2 Size{540, 1080};
  // The part that no notch or rounded corner covers.
  Rect SafeArea{0, 0, 540, 1080};
  ScreenOrientation Orientation = ScreenOrientation::Portrait;
};

// From a command line's "540x1080". None for anything else, and for a size that no screen has.
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace hexfold::inline engine
