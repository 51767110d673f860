/*
 * Checks when coroutine tasks resume, how cancellation and failures travel between them and which
 * kind of time each delay follows. After leaves a trace entry when it goes on and another when it
 * is left, so a cancelled wait shows as "left" alone. Results and cancellations take effect inside
 * the call that causes them, without waiting for a frame.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class TaskTest : public LoopTest {
 protected:
  Trace _trace;
};

Task<> After(Task<> awaited, Trace* trace, std::string name) {
  // Captures by reference are fine here because the parameters live in the coroutine's frame and
  // outlast the guard.
  const ScopeGuard left([&] { trace->push_back(name + " left"); });
  co_await awaited;
  trace->push_back(name + " went on");
}

Task<int> Twice(Task<int> number) { co_return 2 * co_await number; }

Task<> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(TaskTest, EveryWaiterResumesInTheFrameOfTheResult) {
  CompletionSource<int> source;
  const auto first = Twice(source.GetTask());
  const auto second = Twice(Twice(source.GetTask()));
  EXPECT_FALSE(first.IsDone());
  source.SetResult(3);
  EXPECT_EQ(first.Result(), 6);
  EXPECT_EQ(second.Result(), 12);
  // The source already has its result, so the new waiter finishes within the call.
  EXPECT_EQ(Twice(source.GetTask()).Result(), 6);
}

TEST_F(TaskTest, DelaysCountTheirOwnKindOfTime) {
  const auto exact = Delay(0.15F);
  // At sixty frames a second, eight frames make 0.133 seconds and nine make 0.15, so rounding must
  // not push the end to a tenth.
  RunFrames(8);
  EXPECT_FALSE(exact.IsDone());
  RunFrames(1);
  EXPECT_TRUE(exact.IsDone());

  FrameClock::Current().SetScale(0);
  const auto scaled = Delay(0.05F);
  const auto unscaled = Delay(1, TimeKind::Unscaled);
  const auto real = Delay(1, TimeKind::Real);
  // One frame of five seconds. Real time counts it in full, unscaled time counts a clamped part,
  // and scaled time stands still at scale 0.
  _loop.Step(5);
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(unscaled.IsDone()) << "a stall is clamped";
  RunSeconds(1);
  EXPECT_TRUE(unscaled.IsDone());
  EXPECT_FALSE(scaled.IsDone());
}

TEST_F(TaskTest, ACancelledAwaitUnwindsItsWaitersAtOnceAndSilently) {
  CancellationSource round;
  const auto outer = After(After(Delay(1, round.Token()), &_trace, "inner"), &_trace, "outer");
  outer.Forget();
  round.Cancel();
  EXPECT_THAT(_trace, ElementsAre("inner left", "outer left"));
  EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
  // The token is already cancelled, so the wait ends before a frame runs.
  EXPECT_EQ(After(Delay(1, round.Token()), &_trace, "late").Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, CancellingAWaiterLeavesWhatItAwaitsRunning) {
  const auto inner = After(NextFrame(), &_trace, "inner");
  // Cancelling the outer task must not reach down into inner, which others may await.
  After(inner, &_trace, "outer").Cancel();
  RunFrames(1);
  EXPECT_THAT(_trace, ElementsAre("outer left", "inner went on", "inner left"));
}

Task<> CancelItself(CancellationSource* source, Trace* trace) {
  // Ties this coroutine to the token, so that the Cancel below hits the code that is running.
  co_await CancelWith(source->Token());
  source->Cancel();
  trace->push_back("ran to its next await");
  // Even an await on a finished task is a point where the cancelled coroutine ends.
  co_await CompletedTask();
  trace->push_back("went on");
}

TEST_F(TaskTest, ATaskCancelledWhileRunningEndsAtItsNextAwait) {
  CancellationSource source;
  EXPECT_EQ(CancelItself(&source, &_trace).Status(), TaskStatus::Cancelled);
  EXPECT_THAT(_trace, ElementsAre("ran to its next await"));
}

TEST_F(TaskTest, WhenAllOutlastsCancelledTasksAndPassesOnAFailure) {
  CancellationSource source;
  const auto all = WhenAll({Delay(9, source.Token()), FailNextFrame(), Delay(0.5F)});
  source.Cancel();
  RunFrames(2);
  // One task is cancelled and one has failed, but the delay of half a second still runs and
  // WhenAll waits for it.
  EXPECT_FALSE(all.IsDone());
  RunSeconds(0.5F);
  EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(TaskTest, AFailureThatNobodyAwaitsIsLoggedOnce) {
  // The failure passes through After, so two tasks fail, but it is logged once, by the one that
  // was forgotten.
  After(FailNextFrame(), &_trace, "outer").Forget("[Test] Step failed: {0}");
  RunFrames(1);
  EXPECT_EQ(_log.TakeErrors("[Test] Step failed: boom"), 1);
}

}  // namespace

}  // namespace hexfold
