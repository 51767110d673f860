/*
 * Draws timer rings and reads single pixels back to check their visibility, their clamped fill,
 * its clockwise growth and its colours.
 */
#include "board/cells/hex_fill_controller.hpp"

#include "support/picture_test.hpp"

namespace hexfold::board {
namespace {

class TimerRingTest : public PictureTest {
 protected:
  // The type has to be registered before MakeRing names it in its content.
  TimerRingTest() { ComponentRegistry::Current().Add<HexFillController>(); }

  HexFillController& MakeRing(float burnStart = 0.75F) {
    return *Show(Format(R"({{"size": 200, "Image": {{"sprite": "square"}}, "HexFillController": {{
      "instanceMat": "timer_ring", "burnStart": {0},
      "colors": {{"colSafe": "#00FF00", "colMid": "#FFFFFF", "colHot": "#0000FF", "colDanger": "#FF0000"}}}}}})",
                        burnStart))
                .Find<HexFillController>();
  }
};

TEST_F(TimerRingTest, ItStartsHiddenAndShowsItsOwnLastFillWhenActivated) {
  HexFillController& ring = MakeRing();
  HexFillController& other = MakeRing();
  // Both fills are out of range and are clamped to 1 and 0. They are set while the rings are still
  // hidden.
  ring.SetFill(1.4F);
  other.SetFill(-0.2F);
  EXPECT_EQ(ring.FillAmount(), 1);
  EXPECT_EQ(other.FillAmount(), 0);
  other.GetNode().SetActive(true);
  Shoot();
  EXPECT_EQ(CountNear(kBlack), kSide * kSide);

  // Were the fill shared between rings, the 0 set last would leave this one dark.
  ring.GetNode().SetActive(true);
  Shoot();
  EXPECT_TRUE(IsNear(At(-50, 50), kRed));

  ring.GetNode().Find<Image>()->SetMaterial(nullptr);
  ring.SetFill(0.9F);
  Shoot();
  EXPECT_TRUE(IsNear(At(50, 50), kRed)) << "the colours outlast a spell of grey";
}

TEST_F(TimerRingTest, ItFillsClockwiseThroughItsFourColours) {
  HexFillController& ring = MakeRing();
  ring.GetNode().SetActive(true);
  // With the burn starting at 0.75, white lies halfway there, at 0.375, and 0.9 is past it.
  const std::pair<float, Pixel> kCases[] = {{0.01F, kGreen}, {0.375F, kWhite}, {0.75F, kBlue}, {0.9F, kRed}};
  for (const auto& [fill, color] : kCases) {
    SCOPED_TRACE(fill);
    ring.SetFill(fill);
    Shoot();
    // This point is about 0.0035 of a turn past the top, so even a fill of 0.01 covers it.
    EXPECT_TRUE(IsNear(At(2, 90), color));
    // Turn 0 is the point (0, 90) and turn 0.25 is (90, 0).
    const auto isLit = [this](float turn) {
      return !AreNear(At(RoundToInt(90 * std::sin(2 * kPi * turn)), RoundToInt(90 * std::cos(2 * kPi * turn))), kBlack);
    };
    // The edge is tested from both sides: at 0.375, 0.37 is lit and 0.385 is not.
    EXPECT_TRUE(isLit(fill - 0.005F));
    EXPECT_FALSE(isLit(fill + 0.01F));
  }

  ring.GetNode().SetActive(false);
  HexFillController& early = MakeRing(0.5F);
  early.GetNode().SetActive(true);
  early.SetFill(0.75F);
  Shoot();
  EXPECT_TRUE(IsNear(At(2, 90), kRed)) << "it burns from where it is told to";
}

}  // namespace
}  // namespace hexfold::board
