/*
 * Breaks the running game in one known way at a time and expects playtest::Invariants to throw
 * with a message that names that break. A table pairs each complaint with the act that causes it
 * and the commands that lead to the right screen, and one test gives every row a trial of its own.
 * A second test checks that one confirmed restart accounts for a single round start.
 */
#include "playtest/monkey/invariants.hpp"

#include "foundation/save/save_manager.hpp"
#include "foundation/states/state_machine.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {
namespace {

using playtest::AppService;

board::FieldComponent& Field() { return playtest::RoundService<board::FieldComponent>(); }
// Needs a cell on 0,0, since the result of CellAt is dereferenced unchecked; the `cells` command
// in the test puts a 2 there.
Node& FirstCell() { return Field().Model().CellAt({0, 0})->Entity(); }
void Send(CustomEventType kind) { AppService<IEventManager>().DispatchEvent(kind); }

void DisableButtons() {
  for (Button* button : playtest::VisibleButtons()) button->SetInteractable(false);
}

struct Sabotage {
  // Only a part of the message has to match, so a row can leave out details such as ids.
  const char* Complaint;
  // A plain function pointer, so the lambdas in the table can capture nothing and reach the game
  // through the services.
  void (*Do)();
  const char* Before = "settle";
};

const Sabotage kSabotages[] = {
    {"an error was logged: on purpose", [] { Log::Error("on purpose"); }},
    {"a balance is negative: -1 Coins", [] { AppService<SaveManager>().SetValue("currency_0", -1); }},
    {"the 2 of 0,0 is hidden", [] { FirstCell().FindChild("body")->SetScale(0); }},
    {"the 2 of 0,0 is shown 30 units", [] { FirstCell().SetPosition(FirstCell().Position() + Vec2{30, 0}); }},
    {"the cell of 0,0 has no view", [] { FirstCell().Destroy(); }},
    {"is left over", [] { AppService<board::ICellFactory>().CreateByNumber(2); }},
    {"the board's input is locked", [] { Send(CustomEventType::LockInput); }},
    {"the board has not come to rest", [] { Field().Settle().BeginSystemPass(); }},
    {"no button of the window Pause", DisableButtons, "tap pauseButton; settle"},
    {"Play cannot be pressed", DisableButtons,
     "tap pauseButton; settle; tap exitButton; settle; tap yesButton; settle"},
    {"a round ended twice",
     [] {
       Send(CustomEventType::LevelComplete);
       Send(CustomEventType::GameOver);
     }},
    {"a round ended twice: RoundLost came after a loss, with no continue between",
     [] {
       // The first loss is legitimate; it is the second, with no continue between them, that has
       // to be reported.
       for (int loss = 0; loss < 2; ++loss) {
         AppService<IEventManager>().DispatchEvent(CustomEventType::RoundLost,
                                                   RoundLostEvent{RoundLossReason::TimeOut});
       }
     }},
    {"a round ended twice: LevelComplete came after a loss, with no continue between",
     [] {
       AppService<IEventManager>().DispatchEvent(CustomEventType::RoundLost, RoundLostEvent{RoundLossReason::TimeOut});
       Send(CustomEventType::LevelComplete);
     }},
    {"a round started that nobody asked for", [] { AppService<IStateMachine>().ChangeState<CoreState>().Forget(); }},
};

using InvariantsTest = TrialTest;

TEST_F(InvariantsTest, EachOneIsSeenToBreak) {
  for (const Sabotage& sabotage : kSabotages) {
    PlayTrial();
    Do("set Coins 0; cells 0,0=2 3,3=4");
    Do(sabotage.Before);
    {
      playtest::Invariants invariants(Driver());
      // Must pass on the unharmed game: a throw here is outside the expectation and fails the
      // test, so the complaint caught below can only come from the sabotage.
      invariants.LeaveAlone();
      sabotage.Do();
      EXPECT_THAT([&] { invariants.LeaveAlone(); },
                  testing::ThrowsMessage<playtest::BrokenInvariant>(testing::HasSubstr(sabotage.Complaint)));
    }
    // Takes back the -1 that one row writes into the saved balance, once the block has destroyed
    // the invariants.
    Do("set Coins 0");
    Quit();
    _log.TakeErrors("on purpose");
  }
}

TEST_F(InvariantsTest, OneDecisionAnswersForOneStartOnly) {
  PlayTrial();
  playtest::Invariants invariants(Driver());
  Do("tap pauseButton; settle; tap restartButton; settle; tap yesButton; wait 1");
  // The confirmed restart has led to its one start by now, so the state change below has no
  // decision left to answer for it.
  ASSERT_THAT(EventsAmong({"Start"}), testing::SizeIs(1));
  AppService<IStateMachine>().ChangeState<CoreState>().Forget();
  // Nothing calls LeaveAlone here: the break has to surface while the driver steps the game.
  EXPECT_THROW(Driver().Wait(1), playtest::BrokenInvariant);
}

}  // namespace
}  // namespace hexfold
