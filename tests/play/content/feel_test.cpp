#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {
namespace {

class FeelTest : public TrialTest {
 protected:
  // Presses every button that a finger can reach, and lifts the finger elsewhere. Returns how many there were.
  int ExpectButtonsToSinkAtOnce() {
    int count = 0;
    for (const Node* node : playtest::VisibleNodes()) {
      const auto* button = node->Find<Button>();
      const Vec2 center = ScreenRect(*node).Center();
      if (button == nullptr || !button->IsInteractable() || TouchArea::At(center) != button) continue;
      const float atRest = node->Scale().x;
      Driver().Finger(PointerAction::Press, center);
      Driver().Step();
      EXPECT_LT(node->Scale().x, atRest) << node->Name();
      Driver().Finger(PointerAction::Release, {-1000, -1000});
      Driver().Wait(0.2F);
      ++count;
    }
    return count;
  }

  bool StandsStill() {
    const auto picture = [this](std::string_view wait) {
      Do(Format("wait {0}; shot {1}", wait, (_data.Path() / "shot.png").string()));
      return _data.Read("shot.png");
    };
    const std::string first = picture("1");
    return picture("0.37") == first && picture("7") == first;
  }
};

TEST_F(FeelTest, ButtonsSinkInTheFrameInWhichTheFingerLands) {
  Launch();
  for (const char* way : {"settle", "tap settingsButton", "tap closeButton; settle; tap shopButton", "play trial",
                          "tap pauseButton", "tap restartButton"}) {
    Do(Format("{0}; settle", way));
    EXPECT_GE(ExpectButtonsToSinkAtOnce(), 2) << way;
  }
}

TEST_F(FeelTest, TheMainScreenAndThePauseWindowStandStill) {
  SetLevel(R"({"gravityConfig": {"direction": 1}, "limit": {"type": "Time", "timer": 90},
               "conveyors": [{"cells": [{"coord": [1, 1]}, {"coord": [1, 2]}, {"coord": [2, 1]}]}]})");
  Launch();
  EXPECT_TRUE(StandsStill());
  Do("play trial; wait 6; tap pauseButton; settle");
  EXPECT_TRUE(StandsStill());
}

}  // namespace
}  // namespace hexfold
