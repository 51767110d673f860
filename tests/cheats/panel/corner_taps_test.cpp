/*
 * Feeds strings of presses to CornerTaps and checks which of them complete the gesture.
 */
#include "cheats/panel/corner_taps.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hexfold::cheats {
namespace {

TEST(CornerTapsTest, FiveQuickPressesInTheCornerCompleteIt) {
  constexpr Vec2 kScreen{1080, 2340};
  struct Case {
    const char* Name;
    // 'x' is a press in the corner, 'v' one below it and '>' one beside it.
    std::string Presses;
    double SecondsApart;
    // Indices into Presses, from 0: in "xxvv>>xxx" the fifth 'x' is at 8.
    std::vector<std::size_t> CompletedAt;
  };
  // Five presses 0.5 seconds apart span 2 seconds and still count. At 0.525 they span 2.1, and
  // even eight are not enough.
  const Case cases[] = {
      {"from the first frame on", "xxxxx", 0.1, {4}},
      {"each time takes five more", "xxxxxxxxxx", 0.1, {4, 9}},
      {"others neither count nor break it", "xxvv>>xxx", 0.1, {8}},
      {"just in time", "xxxxx", 0.5, {4}},
      {"too slow", "xxxxxxxx", 0.525, {}},
  };
  for (const Case& test : cases) {
    CornerTaps gesture;
    std::vector<std::size_t> completedAt;
    for (std::size_t index = 0; index < test.Presses.size(); ++index) {
      const char press = test.Presses[index];
      // The corner is at x 0 and the full height: 100 from both edges is inside, 120 from either
      // is outside.
      const Vec2 point{press == '>' ? 120 : 100, kScreen.y - (press == 'v' ? 120.0F : 100.0F)};
      if (gesture.Press(point, kScreen, static_cast<double>(index) * test.SecondsApart)) completedAt.push_back(index);
    }
    EXPECT_EQ(completedAt, test.CompletedAt) << test.Name;
  }
}

}  // namespace
}  // namespace hexfold::cheats
