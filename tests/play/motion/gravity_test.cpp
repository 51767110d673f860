#include "engine/content/read.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/space/camera.hpp"
#include "mechanics/gravity/blick_wave_tile.hpp"
#include "mechanics/levels/cheat_level_service.hpp"
#include "play/motion/motion_test.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GravityTest : public MotionTest {
 protected:
  void PlayWithGravity(int frequency, int direction = 1) {
    Overlay("settings/BlickWaveConfig.json", R"({"intervalMin": 6, "intervalMax": 6, "tilePulseScale": 1.2})");
    PlayTrial(Json{{"gravityConfig", {{"frequencyTurns", frequency}, {"direction", direction}}}}.dump());
  }

  static std::vector<mechanics::BlickWaveTile*> Glints() {
    return Field().EffectLayer().FindAllInChildren<mechanics::BlickWaveTile>();
  }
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
  EXPECT_THAT(EventsAmong(_turnEvents), ElementsAre("ChainComplete", "SpawnNextCells", "ChainComplete"));

  Do("cells 0,0=2 3,4=4; events; drag 0 0 1 1; settle");
  EXPECT_EQ(TileOf(2), "1,2");
  EXPECT_EQ(TileOf(4), "3,0");
  EXPECT_THAT(EventsAmong(_turnEvents),
              ElementsAre("ChainComplete", "LockInput", "UnlockInput", "SpawnNextCells", "ChainComplete"));

  // A merge counts as a move, and has no refill to release.
  for (const char* tile : {"0,2", "0,3"}) {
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
  EXPECT_EQ(TileOf(4), "2,1");
}

TEST_F(GravityTest, APassThatIsGivenUpStillReleasesTheRefill) {
  PlayWithGravity(1);
  Do("cells 0,0=2; drag 0 0 1 1");
  {
    const auto stuck = Field().Settle().BeginWork();
    Do("wait 4.5");
    EXPECT_EQ(CellCount(), 1);
    Do("wait 1");
  }
  Do("settle");
  EXPECT_EQ(_log.TakeErrors("[GravitySystem] IsSettled timeout"), 1);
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
  SetLevel("{}", "plain");
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    PlayWithGravity(1);
    ASSERT_EQ(Glints().size(), 25);
    ASSERT_EQ(NodesNamed("GravityArrowQuad").size(), 1);
    Do("cells 0,0=2; drag 0 0 1 1; events");
    end();
    Do("wait 1");

    EXPECT_THAT(EventsAmong({"UnlockInput", "SpawnNextCells"}), IsEmpty());
    EXPECT_TRUE(Field().Settle().IsBoardIdle());
    EXPECT_THAT(Glints(), IsEmpty());
    EXPECT_THAT(NodesNamed("GravityArrowQuad"), IsEmpty());
  }
}

TEST_F(GravityTest, TheArrowFieldCoversTheTilesAndLittleElse) {
  PlayWithGravity(3, 4);
  const auto& quad = *NodesNamed("GravityArrowQuad").at(0)->Find<MeshRenderer>();
  EXPECT_FLOAT_EQ(quad.GetMaterial()->GetFloat("_Angle"), 3 * kPi / 2);

  const Mesh& mesh = quad.GetMesh();
  const Rect covered =
      Rect::FromCorners(quad.GetNode().ToWorld(mesh.Vertices[0]), quad.GetNode().ToWorld(mesh.Vertices[3]));
  const Rect view = Camera::Main()->View();
  EXPECT_LT(covered.Width * covered.Height, view.Width * view.Height / 2);
  const TexturePtr mask = quad.GetMaterial()->GetTexture("_MaskTex");
  for (const OffsetCoord tile : Field().Arrows().GetAllFieldCoords()) {
    const Vec2 center = Field().CoordToWorldPosition(tile);
    const glm::ivec2 pixel = (center - view.Min()) / view.Size() * static_cast<float>(mask->Width());
    EXPECT_TRUE(covered.Contains(center));
    EXPECT_EQ(mask->Pixels().at(pixel.y * mask->Width() + pixel.x).A, 255);
  }
}

TEST_F(GravityTest, TheGlintRunsDownhillAndLeavesTheCellsAsTheyWere) {
  PlayWithGravity(3, 4);
  Do("cells 2,0=2");
  const Node& cell = Field().Model().CellAt({2, 0})->Entity();
  ASSERT_THAT(LitGlints(), IsEmpty());

  StepUntil([] { return !LitGlints().empty(); });
  EXPECT_EQ(LitGlints().size(), 3);
  for (const Node* glint : LitGlints()) {
    EXPECT_FLOAT_EQ(glint->Position().y, board::BoardModel::OffsetToWorld({0, 4}).y);
    EXPECT_NEAR(glint->LocalToParent().YAxis.y, 1, 0.001F);
  }
  EXPECT_EQ(cell.Scale(), Vec2{1});

  StepUntil([&] { return cell.Scale().x > 1.19F; });
  StepUntil([] { return LitGlints().empty(); });
  EXPECT_EQ(cell.Scale(), Vec2{1});
}

}  // namespace
}  // namespace hexfold
