/*
 * Drives scene loads through a fade and checks that the cover is up while scenes change and gone
 * afterwards. The fixture loads A directly through the World, so the service does not count it
 * among its additive scenes. Scenes gives the loaded set and its visibility as one short text, and
 * Cover reads the fade image's alpha. Operations may overlap or cancel one another, so tests run
 * enough time for the fades before they judge the result.
 */
#include "foundation/states/scene_service.hpp"

#include <gmock/gmock.h>

#include "support/loop_test.hpp"

namespace hexfold {

namespace {

class SceneServiceTest : public LoopTest {
 protected:
  static constexpr std::string_view kScene = R"({"children": {"root": {}}})";
  static constexpr int kFadeFrames = 31;

  SceneServiceTest() : LoopTest({{"scenes/A.json", kScene}, {"scenes/B.json", kScene}, {"scenes/C.json", kScene}}) {
    _fade.SetFadeImage(&_image);
    World::Current().LoadSceneNow("A");
  }

  // The loaded scenes, hidden ones in brackets.
  static std::string Scenes() {
    std::string names;
    for (const auto& scene : World::Current().Scenes()) {
      names += Format(scene->Roots().front()->IsActive() ? "{0}" : "({0})", scene->Name());
    }
    return names;
  }
  float Cover() const { return _image.GetColor().A; }
  void RunUntilLoading() {
    // The wait is bounded so that a load which never starts fails the test instead of hanging it.
    // The ASSERT leaves only this helper, not the calling test.
    for (int frame = 0; frame < 2 * kFadeFrames && !World::Current().IsLoadingScenes(); ++frame) RunFrames(1);
    ASSERT_TRUE(World::Current().IsLoadingScenes());
  }

  Image& _image = Node::Create("fade").Add<Image>();
  FadeTransition _fade;
  // Built from _fade, so it must stay declared after it.
  SceneService _scenes{_fade};
};

TEST_F(SceneServiceTest, AFadeTakesHalfASecondFromItsFirstFrame) {
  // Gives the current frame a length of 0.1 seconds. The fade counts that frame at once, so alpha
  // is already 0.1 / 0.5 = 0.2 before the next step.
  _loop.Step(0.1F);
  const Task<> fade = _fade.PlayTransitionOut();
  for (const float alpha : {0.2F, 0.4F, 0.6F, 0.8F, 1.0F}) {
    EXPECT_FLOAT_EQ(Cover(), alpha);
    // At alpha 1 the task is still pending; it finishes one step later, so the full cover lasts
    // for a frame.
    EXPECT_FALSE(fade.IsDone());
    _loop.Step(0.1F);
  }
  EXPECT_TRUE(fade.IsDone());
}

TEST_F(SceneServiceTest, ARealLoadHappensUnderCoverAndALoadedSceneNeedsNone) {
  std::vector<float> progress;
  const auto report = [&progress](float value) { progress.push_back(value); };
  World::Current().SceneLoaded.Add(&_fade, [this](Scene&) { EXPECT_EQ(Cover(), 1); });
  _scenes.LoadAsync("B", report).Forget();
  RunSeconds(1.2F);
  EXPECT_EQ(Scenes(), "B");
  EXPECT_EQ(Cover(), 0);
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(progress.front() == 0 && std::ranges::is_sorted(progress) && progress.back() == 1);
  progress.clear();

  _scenes.SetVisible("B", false);
  // B is loaded but hidden, so it is shown again at once, without a fade or a progress report.
  EXPECT_TRUE(_scenes.LoadAdditiveAsync("B", report).IsDone());
  EXPECT_EQ(Scenes(), "B");
  EXPECT_TRUE(progress.empty());
  EXPECT_THROW(_scenes.SetActive("A"), std::invalid_argument);
}

TEST_F(SceneServiceTest, SwitchingAndUnloadingTouchOnlyScenesThatAreKeptAlive) {
  const auto after = [this](const Task<>& operation) {
    RunSeconds(2.5F);
    EXPECT_TRUE(operation.Status() == TaskStatus::Succeeded && Cover() == 0);
    return Scenes();
  };
  EXPECT_EQ(after(_scenes.LoadAdditiveAsync("B")), "AB");
  // Switching hides the other additive scene, B, but keeps it loaded, and leaves A visible.
  EXPECT_EQ(after(_scenes.SwitchAdditiveAsync("C")), "A(B)C");
  EXPECT_EQ(after(_scenes.SwitchAdditiveAsync("B")), "AB(C)");
  // A was not loaded additively by the service, so this succeeds without effect; UnloadAsync below
  // does remove it.
  EXPECT_EQ(after(_scenes.UnloadAdditiveAsync("A")), "AB(C)");
  EXPECT_EQ(after(_scenes.UnloadAdditiveAsync("C")), "AB");
  EXPECT_EQ(after(_scenes.UnloadAsync("A")), "B");
}

TEST_F(SceneServiceTest, TwoOverlappingLoadsLoadTheSceneOnceHoweverFarApart) {
  // The gap moves the second request through the stages of the first, from the same frame to well
  // past the fade out.
  for (int gap = 0; gap < 2 * kFadeFrames; ++gap) {
    _scenes.LoadAdditiveAsync("B").Forget();
    RunFrames(gap);
    const Task<> second = _scenes.LoadAdditiveAsync("B");
    RunSeconds(1.2F);
    ASSERT_EQ(Scenes(), "AB") << gap;
    ASSERT_TRUE(second.Status() == TaskStatus::Succeeded && Cover() == 0) << gap;
    // Unloading behind the service's back resets the round, so the service must notice that B is
    // gone and load it again.
    World::Current().UnloadScene("B");
    RunFrames(1);
  }
}

TEST_F(SceneServiceTest, ACancelledLoadLeavesNeitherTheCoverNorAHoldNorItsSceneInTheWay) {
  const Task<> early = _scenes.LoadAdditiveAsync("B");
  // Ten frames are within the fade, before B has begun to load, so cancelling leaves no trace of
  // B.
  RunFrames(10);
  _scenes.LoadAsync("A").Forget();
  RunSeconds(1);
  EXPECT_EQ(early.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(Scenes(), "A");
  EXPECT_EQ(Cover(), 0);

  const Task<> late = _scenes.LoadAdditiveAsync("B");
  RunUntilLoading();
  _scenes.LoadAsync("A").Forget();
  RunSeconds(1);
  EXPECT_EQ(late.Status(), TaskStatus::Cancelled);
  // Here the load of B had already begun. It still arrives after the cancellation, but hidden, so
  // that it does not cover A.
  EXPECT_EQ(Scenes(), "A(B)");
  EXPECT_EQ(Cover(), 0);
}

}  // namespace

}  // namespace hexfold
