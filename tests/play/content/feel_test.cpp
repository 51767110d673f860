/*
 * Drives the game with a simulated finger and checks how its screens respond: a button must shrink
 * in the step in which it is pressed, and a screen left alone must give the same picture frame
 * after frame. The first test brings up one screen after another by commands and sweeps over the
 * buttons found there. The second collects the scene repeatedly without touching anything, then
 * lifts the pause and looks for movement.
 */
#include "engine/render/picture_grid.hpp"
#include "engine/render/scene_picture.hpp"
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
      // The null check comes first because the later conditions use the button. Comparing with the
      // hit test at the centre drops buttons that something else covers, such as those behind an
      // open window.
      if (button == nullptr || !button->IsInteractable() || TouchArea::At(center) != button) continue;
      const float atRest = node->Scale().x;
      Driver().Finger(PointerAction::Press, center);
      Driver().Step();
      EXPECT_LT(node->Scale().x, atRest) << node->Name();
      // Lifting far off the screen keeps the button from being clicked, which could change the
      // screen in the middle of the sweep. The wait gives the scale time to return before the next
      // button is measured.
      Driver().Finger(PointerAction::Release, {-1000, -1000});
      Driver().Wait(0.2F);
      ++count;
    }
    return count;
  }

  // By what decides whether a frame is drawn, over every frame of twenty seconds.
  bool StandsStill() {
    const auto nextPicture = [this] {
      Driver().Step();
      DrawList list;
      CollectScene(list);
      PictureGrid picture;
      picture.Read(list);
      return picture;
    };
    Driver().Wait(1);
    const PictureGrid first = nextPicture();
    for (int frame = 0; frame < 20 * 60; ++frame) {
      // Comparing with the first picture rather than the previous one also catches a slow drift.
      if (nextPicture() != first) return false;
    }
    return true;
  }
};

TEST_F(FeelTest, ButtonsSinkInTheFrameInWhichTheFingerLands) {
  Launch();
  for (const char* way : {"settle", "tap settingsButton", "tap closeButton; settle; tap shopButton", "play trial",
                          "tap pauseButton", "tap restartButton"}) {
    Do(Format("{0}; settle", way));
    // A sweep that found no button would check nothing and pass, so a minimum is asked for.
    EXPECT_GE(ExpectButtonsToSinkAtOnce(), 2) << way;
  }
}

TEST_F(FeelTest, TheMainScreenAndThePauseWindowStandStill) {
  SetLevel(R"({"gravityConfig": {"direction": 1}, "limit": {"type": "Time", "timer": 90},
               "conveyors": [{"cells": [{"coord": [1, 1]}, {"coord": [1, 2]}, {"coord": [2, 1]}]}]})");
  Launch();
  EXPECT_TRUE(StandsStill());
  Do("play trial; wait 6; tap pauseButton; settle; wait 2");
  EXPECT_TRUE(StandsStill());

  Do("tap continueButton; settle");
  // Proves that the ring's arrows do move when the board is not paused, so the stillness found
  // above is not that of a board where nothing moves at all.
  const Node* arrow = playtest::FindVisible("chevron");
  ASSERT_NE(arrow, nullptr);
  const Vec2 before = LocalToScreen(*arrow);
  Do("wait 0.2");
  EXPECT_NE(LocalToScreen(*arrow), before);
}

}  // namespace
}  // namespace hexfold
