/*
 * Plays tweens, a sequence and animator clips on a stepped loop and checks the values they have
 * written at chosen moments. Tweens from ZeroToTen write to the fixture's _value, which Sample
 * reads between steps of time, so an expected list reads as a curve. The clip test reads the
 * animated node instead, and the events that reach a component beside the animator.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.hpp"
#include "engine/motion/tween.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class MotionTest : public LoopTest {
 protected:
  Tween ZeroToTen(float duration) {
    return Tween::Value(0.0F, 10.0F, duration, [this](float value) { _value = value; });
  }

  // The value now, and after each of so many tenths of a second.
  std::vector<float> Sample(int count) {
    // The first sample is taken before time runs, so Sample(5) returns six values.
    std::vector<float> samples{_value};
    for (int i = 0; i < count; ++i) {
      RunSeconds(0.1F);
      samples.push_back(_value);
    }
    return samples;
  }

  // Lies outside the tween's 0 to 10, so a sample of -1 means that nothing has been written yet.
  float _value = -1;
};

TEST_F(MotionTest, DelaysLoopsAndSequencesKeepTheirTime) {
  // Samples fall at 0, 0.1, 0.2 seconds and so on. In the last case the interval ends at 0.15 and
  // the first tween at 0.25, so at 0.3 the second is 0.05 / 0.2 through and gives 2.5.
  const std::pair<std::function<void()>, std::vector<float>> kCases[] = {
      {[&] { ZeroToTen(0.2F).WithDelay(0.2F).Play(); }, {0, 0, 0, 5, 10, 10}},
      {[&] { ZeroToTen(0.2F).WithLoops(2, LoopMode::Yoyo).Play(); }, {0, 5, 10, 5, 0, 0}},
      {[&] { ZeroToTen(0.2F).WithEase(Ease::OutBack).Play(); }, {0, 10.877F, 10, 10, 10, 10}},
      {[&] { ZeroToTen(0).Play(); }, {0, 10, 10, 10, 10, 10}},
      {[&] { Sequence().AppendInterval(0.15F).Append(ZeroToTen(0.1F)).Append(ZeroToTen(0.2F)).Play(); },
       {-1, -1, 5, 2.5, 7.5, 10}},
  };
  for (const auto& [play, expected] : kCases) {
    _value = -1;
    play();
    EXPECT_THAT(Sample(5), Pointwise(FloatNear(0.01F), expected));
  }
}

TEST_F(MotionTest, CancelStopsShortAndCompleteJumpsToTheEnd) {
  int completions = 0;
  const auto cancelled = ZeroToTen(1).OnComplete([&] { ++completions; }).Play();
  const auto waiter = cancelled.Ended();
  RunSeconds(0.5F);
  cancelled.Cancel();
  // Cancelling still releases the waiter as a success, and the Complete after it must neither move
  // the value nor call back.
  EXPECT_EQ(waiter.Status(), TaskStatus::Succeeded);
  cancelled.Complete();
  RunSeconds(1);
  EXPECT_NEAR(_value, 5, 0.01F);
  EXPECT_EQ(completions, 0);

  ZeroToTen(1).OnComplete([&] { ++completions; }).Play().Complete();
  RunSeconds(2);
  EXPECT_EQ(_value, 10);
  EXPECT_EQ(completions, 1);
}

struct ClipEvents : Component, IClipEventReceiver {
  void OnClipEvent(std::string_view name) override { Names.emplace_back(name); }
  std::vector<std::string> Names;
};

TEST_F(MotionTest, AClipHoldsBackTriggersUnlessTheyInterrupt) {
  // The x track is added to the body's own position: halfway through Shake it gives 7 + 10 = 17.
  // The scale track replaces the scale.
  Node& node = Spawn(R"({"children": {"body": {"position": [7, 0]}}, "Animator": {"controller": {"clips": {
      "Shake": {"length": 0.2, "holds": true, "tracks": {"body": {"x": [[0, 0], [0.2, 20]]}}},
      "Grow": {"length": 0.2, "events": [[0, "begun"], [0.2, "grown"]], "tracks": {"body": {"scale": [[0, 1], [0.2, 3]]}}},
      "Hide": {"interrupts": true, "tracks": {"body": {"scale": 0}}}}}}})");
  const auto& events = node.Add<ClipEvents>().Names;
  Animator& animator = *node.Find<Animator>();
  const Node& body = *node.FindChild("body");

  animator.SetTrigger("Shake");
  // Shake holds, so Grow waits for its end and the scale is still 1 at 0.1 seconds.
  animator.SetTrigger("Grow");
  RunSeconds(0.1F);
  EXPECT_NEAR(body.Position().x, 17, 0.01F);
  EXPECT_EQ(body.Scale().x, 1);
  RunSeconds(1);
  EXPECT_EQ(body.Position().x, 7);
  EXPECT_EQ(body.Scale().x, 3);
  EXPECT_THAT(events, ElementsAre("begun", "grown"));

  // The 0.5 is a fraction of the clip's length, and the pose is applied before a frame runs.
  animator.Play("Shake", 0.5F);
  EXPECT_NEAR(body.Position().x, 17, 0.01F);
  animator.SetTrigger("Hide");
  RunFrames(1);
  EXPECT_EQ(body.Scale().x, 0);
}

}  // namespace

}  // namespace hexfold
