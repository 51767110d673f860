/*
 * Checks where the board lands on the screen, what a new round clears away and how a level without
 * tiles is met. Positions are compared in screen pixels, so the camera and the board's scale are
 * both part of the result.
 */
#include "board/layout/field_safe_zone_fitter.hpp"
#include "board/support/board_test.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::board {
namespace {

// Reports one area and ignores registrations, so the test alone decides what the board has to
// avoid.
struct OneHudRect final : IHUDLayoutRegistry {
  std::vector<Ref<Node>> ExcludedRects() const override { return {Area}; }
  void Register(const std::vector<Ref<Node>>& /*excludedRects*/) override {}
  void Unregister(const std::vector<Ref<Node>>& /*excludedRects*/) override {}

  Ref<Node> Area;
};

class Layout : public BoardTest {
 protected:
  // Around the 25 tiles, in screen pixels.
  Rect Shown() const {
    // The two coordinates give tile centres, so the reach is needed to take in the outer tiles
    // whole.
    const Vec2 reach{BoardModel::HexSize, BoardModel::HexHeight};
    return Rect::FromCorners(LocalToScreen(_field.GetNode(), BoardModel::OffsetToWorld({0, 4}) - reach * Vec2{1, 0.5F}),
                             LocalToScreen(_field.GetNode(), BoardModel::OffsetToWorld({4, 0}) + reach));
  }

  OneHudRect _hud;
};

TEST_F(Layout, TheBoardIsCentredAndOnlyEverShrinks) {
  EXPECT_EQ(_field.GetNode().Scale(), Vec2{1});
  EXPECT_LT(glm::distance(Shown().Center(), Vec2{270, 540}), 0.1F);

  // A HUD on another canvas takes the upper two thirds of a window that has just been resized.
  _hud.Area = Spawn(R"({"Canvas": {}, "CanvasScaler": {}, "children": {"top": {"anchor": [0, 0.3333333, 1, 1]}}})")
                  .FindChild("top");
  _field.GetNode().Find<FieldSafeZoneFitter>()->Construct(&_hud);
  Screen::Current().Size = {1200, 900};
  RunFrames(2);
  // The free lower third of a 900 pixel window is 300 high and starts at 0; half of 1200 puts the
  // centre at 600.
  EXPECT_NEAR(Shown().Y, 0, 0.1F);
  EXPECT_NEAR(Shown().Height, 300, 0.1F);
  EXPECT_NEAR(Shown().Center().x, 600, 0.1F);
}

TEST_F(Layout, AResetLeavesNothingOfTheRoundBefore) {
  // Counted before anything is laid, so a cell, promoter or multiplier that outlives the reset
  // shows up as a difference.
  const std::size_t nodes = World::Current().NodeCount();
  Lay("0,0=B 1,0=2 1,1=2 3,3=4 4,4=2");
  _field.Promoters().PlacePromoter({1, 1});
  _field.Multipliers().PlaceMultiplier({3, 3}, FactorType::X2, true);
  Drag({4, 4}, {1, 2});
  // The pass is not ended here, so being ready below shows that the new round cleared it.
  _field.Settle().BeginSystemPass();

  StartRound();
  RunFrames(1);
  EXPECT_EQ(World::Current().NodeCount(), nodes);
  EXPECT_TRUE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Check));
}

TEST_F(Layout, ALevelWithoutTilesIsAnError) {
  _field.ResetComponent();
  _field.SetLevel({});
  EXPECT_EQ(_log.TakeErrors("level data is null or empty"), 1);
  // The exact 0 also rules out NaN, which dividing zero by zero tiles would give.
  EXPECT_EQ(_field.Hints().FillRatio(), 0);
}

}  // namespace
}  // namespace hexfold::board
