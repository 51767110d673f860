/*
 * Drives a state machine whose states need one frame to enter, and reads the order of events from
 * the string that each state appends to in the fixture.
 */
#include "foundation/states/state_machine.hpp"

#include "engine/tasks/waits.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

class StateMachineTest : public LoopTest {
 protected:
  // An `Object`, so that its entry would be cut short if it were destroyed too early.
  struct SlowState : Object, IState {
    SlowState(StateMachineTest& test, StateName name) : Test(test), Name(name) {}

    Task<> Enter() override {
      co_await NextFrame();
      Test._steps += Format("+{0}", Name);
    }
    Task<> Exit() override {
      if (Test._exitFails) throw std::runtime_error("stuck");
      Test._steps += Format("-{0}", Name);
      co_return;
    }

    StateMachineTest& Test;
    StateName Name;
  };

  std::string _steps;
  bool _exitFails = false;
  StateMachine _machine{[this](StateName name) { return std::make_shared<SlowState>(*this, name); }};
};

TEST_F(StateMachineTest, AStateReplacedWhileEnteringStillFinishesAndTheLastChangeDecides) {
  _machine.ChangeState<LoaderState>().Forget();
  _machine.ChangeState<MainState>().Forget();
  EXPECT_TRUE(_machine.IsChanging());
  RunFrames(1);
  // The second change runs Loader's exit while its entry still waits for a frame, hence "-Loader"
  // first. The next frame then completes both entries, in the order they began.
  EXPECT_EQ(_steps, "-Loader+Loader+Main");
  EXPECT_FALSE(_machine.IsChanging());

  // From here Main refuses to leave: the exception from its exit comes out of Result, and Main
  // stays the current state.
  _exitFails = true;
  EXPECT_THROW(_machine.ChangeState<CoreState>().Result(), std::runtime_error);
  EXPECT_EQ(_machine.CurrentName(), StateName::Main);
}

}  // namespace

}  // namespace hexfold
