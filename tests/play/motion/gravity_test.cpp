/*
 * Checks gravity, which shifts the whole board by one tile after a set number of moves, and what
 * is drawn with it: the arrows on the tiles and the glint that runs over them. The motion tests
 * make moves, then read the cells' tiles and the order of the events, as the refill has to wait
 * for the pass. Others hold the board up or end the round during a pass and look for anything left
 * behind. The arrow test draws a real picture and samples its pixels.
 */
#include "board/model/line_turning.hpp"
#include "engine/content/read.hpp"
#include "engine/render/renderer.hpp"
#include "engine/space/camera.hpp"
#include "engine/window/gl_window.hpp"
#include "engine/window/window_picture.hpp"
#include "mechanics/gravity/blick_wave_tile.hpp"
#include "mechanics/level_files/level_files.hpp"
#include "mechanics/levels/cheat_level_service.hpp"
#include "play/motion/motion_test.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GravityTest : public MotionTest {
 protected:
  void PlayWithGravity(int frequency, int direction = 1) {
    // Equal limits take the chance out of the glint's timing, and the pulse of 1.2 is what the
    // glint test measures the cell's scale against.
    Overlay("settings/BlickWaveConfig.json", R"({"intervalMin": 6, "intervalMax": 6, "tilePulseScale": 1.2})");
    PlayTrial(Json{{"gravityConfig", {{"frequencyTurns", frequency}, {"direction", direction}}}}.dump());
  }

  static std::vector<mechanics::BlickWaveTile*> Glints() {
    return Field().EffectLayer().FindAllInChildren<mechanics::BlickWaveTile>();
  }
  // The glints stay on their tiles throughout; whether one is lit shows in its image being
  // enabled.
  static std::vector<Node*> LitGlints() {
    std::vector<Node*> lit;
    for (const auto* glint : Glints()) {
      if (glint->GetNode().Find<Image>()->IsEnabled()) lit.push_back(&glint->GetNode());
    }
    return lit;
  }

  const std::vector<std::string> _turnEvents{"ChainComplete", "LockInput", "UnlockInput", "SpawnNextCells"};
};

TEST_F(GravityTest, EverySecondMoveShiftsTheBoardBeforeItsRefill) {
  PlayWithGravity(2);
  Do("cells 0,0=2; events; drag 0 0 1 1; settle");
  EXPECT_EQ(TileOf(2), "1,1");
  // The first of two moves brings no pass, so the refill follows without the input being locked.
  EXPECT_THAT(EventsAmong(_turnEvents), ElementsAre("ChainComplete", "SpawnNextCells", "ChainComplete"));

  Do("cells 0,0=2 3,4=4; events; drag 0 0 1 1; settle");
  // The 2 lands on 1,1 and is carried on to 1,2. The 4 on row 4, the last, wraps round to row 0.
  EXPECT_EQ(TileOf(2), "1,2");
  EXPECT_EQ(TileOf(4), "3,0");
  EXPECT_THAT(EventsAmong(_turnEvents),
              ElementsAre("ChainComplete", "LockInput", "UnlockInput", "SpawnNextCells", "ChainComplete"));

  // A merge counts as a move, and has no refill to release.
  for (const char* tile : {"0,2", "0,3"}) {
    // The third move of the round has no pass, so the 8 stays on 0,2 where it was made. The fourth
    // has one, which carries it on to 0,3.
    MergeTwos();
    Do("settle");
    EXPECT_EQ(State()["cells"], Json({{tile, 8}}));
  }
}

TEST_F(GravityTest, ThePassWaitsForAWalkingCell) {
  PlayWithGravity(1);
  Do("cells 0,0=2 4,4=4; drag 0 0 0 1; tap 4 4; wait 0.05; tap 2 0");
  ASSERT_TRUE(Field().Settle().IsCellWalking());
  StepUntil([&] { return TileOf(2) == "0,2"; });
  // The 4 was bound for 2,0. Finding it on 2,1 in the frame in which the 2 is shifted means that
  // it landed first and was then carried along.
  EXPECT_EQ(TileOf(4), "2,1");
}

TEST_F(GravityTest, APassThatIsGivenUpStillReleasesTheRefill) {
  PlayWithGravity(1);
  Do("cells 0,0=2; drag 0 0 1 1");
  {
    // Keeps the board from settling until the braces close. After 4.5 seconds the pass is still
    // waiting and the refill with it; one second later it has been given up.
    const auto stuck = Field().Settle().BeginWork();
    Do("wait 4.5");
    EXPECT_EQ(CellCount(), 1);
    Do("wait 1");
  }
  Do("settle");
  EXPECT_EQ(_log.TakeErrors("[GravitySystem] IsSettled timeout"), 1);
  // The 2 stays where it was dropped, as the abandoned pass shifts nothing, and the second cell is
  // the refill.
  EXPECT_EQ(TileOf(2), "1,1");
  EXPECT_EQ(CellCount(), 2);
}

TEST_F(GravityTest, NothingOfItOutlastsTheRound) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"won", [] { Bus().DispatchEvent(CustomEventType::LevelComplete); }},
      {"left", LeaveRound},
      {"followed by another", [] {
         playtest::AppService<mechanics::CheatLevelService>().OverrideLevel = LoadAsset<mechanics::LevelData>("plain");
         Bus().DispatchEvent(CustomEventType::Start);
       }}};
  // The level for the third ending has to exist before that ending loads it.
  SetLevel("{}", "plain");
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    PlayWithGravity(1);
    ASSERT_EQ(Glints().size(), 25);
    ASSERT_EQ(NodesNamed("GravityArrowQuad").size(), 1);
    // The drag leaves a pass and a refill pending. Reading the events last sets the log to the
    // moment before the round ends, so what is found later came after it.
    Do("cells 0,0=2; drag 0 0 1 1; events");
    end();
    Do("wait 1");

    EXPECT_THAT(EventsAmong({"UnlockInput", "SpawnNextCells"}), IsEmpty());
    EXPECT_TRUE(Field().Settle().IsReadyFor(board::SettleState::Waiter::Check));
    EXPECT_THAT(Glints(), IsEmpty());
    EXPECT_THAT(NodesNamed("GravityArrowQuad"), IsEmpty());
  }
}

TEST_F(GravityTest, EveryTileShowsAnArrowThatPointsTheWayItsCellWillSlide) {
  // Pure red lets the picture be judged by its red channel alone.
  Overlay("settings/GravityArrowConfig.json",
          R"({"arrowColor": "#FF0000", "spacing": 1, "offset": 0.5, "arrowSize": 0.6})");
  for (const int direction : {0, 1, 3}) {
    SCOPED_TRACE(direction);
    PlayWithGravity(3, direction);
    Do("cells; wait 0.1");
    const glm::ivec2 size = Screen::Current().Size;
    const Viewport area{0, 0, size.x, size.y};
    // Drawing and reading back pixels need a graphics context, so the window must stay alive until
    // the shot is taken.
    const GlWindow window = GlWindow::Offscreen(Screen::Current().Size);
    WindowPicture picture;
    picture.Collect();
    picture.Draw(area);
    const std::vector<Pixel> shot = Renderer::ReadPixels(area);
    const auto isRed = [&](Vec2 onBoard) {
      const glm::ivec2 pixel = Camera::Main()->WorldToScreen(Field().GetNode().ToWorld(onBoard));
      // The rows of the shot run opposite to the screen's y: in a picture 960 high, y 0 is looked
      // up in row 959.
      return shot.at((size.y - 1 - pixel.y) * size.x + pixel.x).R > 200;
    };

    for (const OffsetCoord tile : Field().Arrows().GetAllFieldCoords()) {
      const Vec2 center = board::BoardModel::OffsetToWorld(tile);
      const Vec2 step = board::BoardModel::OffsetToWorld(board::GravityStep(tile, direction)) - center;
      // A quarter turn of the step, shortened: a step of (0, 1) gives (0.14, 0). The same point
      // slightly behind the centre must not be red, so an arrow turned the wrong way fails.
      const Vec2 aside = Vec2{step.y, -step.x} * 0.14F;
      // Beside the shaft, only the head is this wide.
      EXPECT_TRUE(isRed(center + aside + step * 0.06F)) << ToString(tile);
      EXPECT_FALSE(isRed(center + aside - step * 0.06F)) << ToString(tile);
    }
    // This spot lies beyond the last row, so it shows that red ends with the field.
    EXPECT_FALSE(isRed(board::BoardModel::OffsetToWorld({2, 6})));
  }
}

TEST_F(GravityTest, TheGlintRunsDownhillAndLeavesTheCellsAsTheyWere) {
  PlayWithGravity(3, 4);
  Do("cells 2,0=2");
  const Node& cell = Field().Model().CellAt({2, 0})->Entity();
  ASSERT_THAT(LitGlints(), IsEmpty());

  StepUntil([] { return !LitGlints().empty(); });
  // Neighbouring columns of a hex grid are half a tile apart in height, so of the five columns
  // three share the height of 0,4 and light up together.
  EXPECT_EQ(LitGlints().size(), 3);
  for (const Node* glint : LitGlints()) {
    EXPECT_FLOAT_EQ(glint->Position().y, board::BoardModel::OffsetToWorld({0, 4}).y);
    EXPECT_NEAR(glint->LocalToParent().YAxis.y, 1, 0.001F);
  }
  EXPECT_EQ(cell.Scale(), Vec2{1});

  // Just under the peak of 1.2, so a frame that falls beside the exact peak still counts. Once the
  // glints are out, the scale must be back at exactly 1.
  StepUntil([&] { return cell.Scale().x > 1.19F; });
  StepUntil([] { return LitGlints().empty(); });
  EXPECT_EQ(cell.Scale(), Vec2{1});
}

}  // namespace
}  // namespace hexfold
