/*
 * Checks the undo history, the cell factory, cell animations and the round timer on the board
 * fixture. The timer tests send events through the fixture's event manager or call the timer
 * directly, then read its label and its remaining seconds. Begin comes first in them, because it
 * sets the limit that the timer gets through GetLimit and only then dispatches Start.
 */
#include "board/round/core_timer.hpp"
#include "board/support/board_test.hpp"
#include "engine/graphics/label.hpp"
#include "foundation/events/round_events.hpp"

namespace hexfold::board {
namespace {

using History = BoardTest;

TEST_F(History, KeepsTheTenNewestSnapshotsOfThisRound) {
  // Eleven snapshots go in and ten come back, newest first, so number 1 has been dropped.
  // GetSnapshot also removes what it returns, or the loop below would not end.
  for (int i = 1; i <= 11; ++i) _history.TakeSnapshot({}, {}, {i});
  std::vector<int> undone;
  while (_history.CanUndo()) undone.push_back(_history.GetSnapshot().GoalProgresses.at(0));
  EXPECT_THAT(undone, testing::ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 2));
  EXPECT_TRUE(_history.GetSnapshot().Cells.IsEmpty());

  // A fresh snapshot goes in before each event, so that there is something for the event to clear.
  for (const auto kind : {CustomEventType::Start, CustomEventType::GameOver, CustomEventType::LevelComplete}) {
    _history.TakeSnapshot({}, {}, {});
    _events.DispatchEvent(kind);
    EXPECT_FALSE(_history.CanUndo());
  }
}

using Cells = BoardTest;

TEST_F(Cells, TheFactoryHasEveryNumberAndFactor) {
  // Doubling visits 1, 2, 4 and so on to 8192. The numbers 1, 4096 and 8192 have a cell but no
  // factor, so there the factor calls must give null.
  for (int number = 1; number <= 8192; number *= 2) {
    const ICellEntity* cell = _factory.CreateByNumber(number);
    ASSERT_NE(cell, nullptr) << number;
    EXPECT_NE(cell->Id(), 0U);
    EXPECT_EQ(cell->Entity().FindInChildren<Label>()->Text(), std::to_string(number));
    const bool isFactor = number >= 2 && number <= 2048;
    EXPECT_EQ(_factory.CreateByNumberFactor(number) != nullptr, isFactor);
    EXPECT_EQ(_factory.CreateFactorOverlay(static_cast<FactorType>(number)) != nullptr, isFactor);
  }
  EXPECT_EQ(_factory.Create(CellType::Simple)->Id(), 0U);
  EXPECT_EQ(_factory.CreateByNumber(3), nullptr);
}

TEST_F(Cells, NothingPlaysOnACellThatIsVanishing) {
  ICellEntity& cell = *_factory.Create(CellType::T2);
  // Destroy sits in the middle: WrongPath is started before it, and Select arrives while Hide
  // plays and must not replace it.
  for (const auto animation : {CellAnimation::WrongPath, CellAnimation::Destroy, CellAnimation::Select}) {
    cell.PlayAnimation(animation);
    RunFrames(2);
  }
  EXPECT_TRUE(cell.GetAnimator()->IsPlaying("Hide"));
}

class Timer : public BoardTest, ILimitSource {
 protected:
  // The end of a continue is no event: the continue tells the timer itself.
  static constexpr CustomEventType ContinueOver = CustomEventType::Undefined;

  Timer() { _timer.Construct(_events, *this, Round()); }

  const LimitBase* GetLimit() const override { return &_limit; }

  void Begin(std::string_view limit) {
    _limit = FromJson<LimitBase>(limit);
    Send(CustomEventType::Start);
  }
  // Lets a table of bare event kinds drive the timer. The two kinds that carry a payload get one
  // here, and ContinueOver is a direct call instead of an event.
  void Send(CustomEventType kind) {
    if (kind == ContinueOver) {
      _timer.RestartAfterContinue();
    } else if (kind == CustomEventType::RoundLost) {
      _events.DispatchEvent(kind, RoundLostEvent{RoundLossReason::BoardFull});
    } else if (kind == CustomEventType::RoundContinued) {
      Continue(0);
    } else {
      _events.DispatchEvent(kind);
    }
  }
  void Continue(float seconds) {
    _events.DispatchEvent(CustomEventType::RoundContinued, RoundContinuedEvent{.AddedSeconds = seconds});
  }
  std::string Shown() const { return _timer.GetNode().FindInChildren<Label>()->Text(); }
  // Advances the clock by one frame to find out. Without a time limit both readings are nullopt,
  // which counts as not running.
  bool Runs() {
    const auto before = _timer.SecondsLeft();
    RunFrames(1);
    return _timer.SecondsLeft() != before;
  }

  CoreTimer& _timer = *Spawn(R"({"CoreTimer": {}, "children": {"timerText": {"Label": {}}}})").Find<CoreTimer>();
  LimitBase _limit;
};

// The round controller decides the round; the timer only says when the time is up.
TEST_F(Timer, CountsDownAndTellsOnceThatTheTimeIsUp) {
  Begin(R"({"type": "Time", "timer": 6000})");
  EXPECT_EQ(Shown(), "100:00");
  RunFrames(1);
  EXPECT_EQ(Shown(), "99:59");

  // The time runs out within the first second. Continuing with 0 seconds adds nothing, and the
  // second that follows must not report the end again.
  Begin(R"({"type": "Time", "timer": 0.5})");
  RunSeconds(1);
  Continue(0);
  RunSeconds(1);
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_EQ(_timeUps, 1);
  EXPECT_EQ(CountOf(CustomEventType::RoundLost), 0);
  Send(CustomEventType::RoundLost);
  Continue(30);
  EXPECT_EQ(Shown(), "00:30");
  EXPECT_FALSE(Runs());
  Send(ContinueOver);
  EXPECT_TRUE(Runs());
}

TEST_F(Timer, OnlyWhatStoppedItStartsItAgain) {
  using enum CustomEventType;
  // The events sent after Start, and whether the clock should then run. Pauses do not add up: one
  // Resume ends two. A pause taken during a loss outlasts the continue until its own Resume.
  const std::pair<std::vector<CustomEventType>, bool> kCases[] = {
      {{Pause}, false},
      {{Pause, Pause, Resume}, true},
      {{LevelComplete, Pause, Resume}, false},
      {{Pause, GameOver, Resume}, false},
      {{Pause, Start, GameOver, Resume}, false},
      // While the continue makes room, the player may still be choosing its bonus's target.
      {{RoundLost, RoundContinued}, false},
      {{RoundLost, RoundContinued, ContinueOver}, true},
      {{RoundLost, Pause, RoundContinued, ContinueOver}, false},
      {{RoundLost, Pause, Resume, RoundContinued, ContinueOver}, true},
      {{RoundLost, Pause, RoundContinued, ContinueOver, Resume}, true},
      {{RoundLost, RoundContinued, GameOver, ContinueOver}, false},
  };
  for (const auto& [events, runs] : kCases) {
    Begin(R"({"type": "Time", "timer": 90})");
    for (const CustomEventType kind : events) Send(kind);
    EXPECT_EQ(Runs(), runs);
  }
}

TEST_F(Timer, StaysHiddenWithoutATimeLimit) {
  Begin(R"({"type": "Steps", "steps": 5})");
  Continue(30);
  EXPECT_FALSE(_timer.GetNode().IsActive());
  EXPECT_EQ(_timer.SecondsLeft(), std::nullopt);
}

}  // namespace
}  // namespace hexfold::board
