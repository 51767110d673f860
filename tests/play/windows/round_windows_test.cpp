/*
 * Checks the windows that come up around a round, from the intro to the outcome, along with the
 * order of the events they send. A test reaches a window by taps, or dispatches the event that
 * causes it, lets frames pass, and then compares the window in front and the events heard since
 * the last look. An "events" command in a script discards the earlier ones. Several tests run many
 * cases on one launch, so each case has to end where the next one begins.
 */
#include <functional>
#include <memory>
#include <optional>

#include "engine/objects/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/events/round_events.hpp"
#include "foundation/states/state_machine.hpp"
#include "meta/windows/window_manager.hpp"
#include "play/windows/windows_test.hpp"
#include "playtest/visible_nodes.hpp"
#include "ui/windows/outcome/continue_window.hpp"
#include "ui/windows/outcome/win_window.hpp"
#include "ui/windows/popup/in_core_popup.hpp"

namespace hexfold {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class RoundWindowsTest : public WindowsTest {
 protected:
  static void Win() { Bus().DispatchEvent(CustomEventType::LevelComplete); }
  static void Lose(RoundLossReason reason = RoundLossReason::TimeOut) {
    Bus().DispatchEvent(CustomEventType::RoundLost, RoundLostEvent{reason});
  }
  // Changes the state with no window asked for confirmation. Nothing waits for the change here; it
  // goes on in the frames that follow, so callers let time pass before they look.
  static void LeaveAtOnce() { Service<IStateMachine>().ChangeState<MainState>().Forget(); }
  static void RestartAtOnce() { Service<IStateMachine>().ChangeState<CoreState>().Forget(); }
};

TEST_F(RoundWindowsTest, TheIntroShowsTheLevelAndClosesOnce) {
  Overlay("levels/first_steps.json", R"({"gravityConfig": {"frequencyTurns": 4, "direction": 1}, "goals": [
    {"type": "Score", "targetScore": 1234}, {"type": "Number", "targetCell": 64, "requiredCount": 2}]})");
  Launch();
  Do("tap playButton; settle; events");
  EXPECT_EQ(Front(), "EnterLevel");
  EXPECT_THAT(Texts(), IsSupersetOf({"1234", "×2", "Tap to start"}));
  EXPECT_THAT(Texts(), Contains(HasSubstr("shifts: 4")));
  EXPECT_EQ(playtest::FindVisible("gravityArrow")->Rotation(), 180);

  // The second touch falls while the intro is closing. It must add neither a second
  // EnterLevelWindowClosed nor a new lock. The lock of the intro itself was discarded by the
  // "events" command above.
  Do("touch 270 540; touch 270 540; settle");
  EXPECT_EQ(Heard({"LockInput", "UnlockInput", "EnterLevelWindowClosed"}), "UnlockInput EnterLevelWindowClosed");
  EXPECT_EQ(Front(), "Core");
}

TEST_F(RoundWindowsTest, NoWindowOutlivesItsRound) {
  const struct {
    const char* Name;
    void (*Cause)();
  } causes[] = {{"intro", RestartAtOnce},
                {"win", Win},
                {"continue", [] { Lose(); }},
                {"game over", [] { Bus().DispatchEvent(CustomEventType::GameOver); }}};
  Launch();
  for (const auto& [name, cause] : causes) {
    // The round is left at different distances from its cause, so that the window may be still
    // due, coming up or already there.
    for (const float seconds : {0.05F, 0.6F, 2.5F}) {
      SCOPED_TRACE(Format("{0}, left after {1} s", name, seconds));
      Do("tap playButton; settle; tap tapCatcher; settle");
      cause();
      Driver().Wait(seconds);
      LeaveAtOnce();
      // Gives a window that was still due enough time to turn up over the main screen, if leaving
      // the round had not called it off.
      Do("wait 6");
      ASSERT_EQ(Front(), "Main");
    }
  }

  // Nor is a listener of the abandoned wins left to start a second round.
  Do("tap playButton; settle; tap tapCatcher; settle");
  Win();
  Do("settle; events; tap nextButton; settle");
  // Each win abandoned above could have left a listener behind. One of them would be enough to
  // make this "Start Start".
  EXPECT_EQ(Heard({"Start"}), "Start");
}

TEST_F(RoundWindowsTest, AnIntroThatIsStillDueDoesNotDisplaceALoss) {
  Overlay("settings/GeneralConfig.json", R"({"enterLevelWindowDelay": 3})");
  Launch();
  // The intro is due after 3 s, so the loss at 2 s comes first. The wait of 4 s then runs well
  // past the moment when the intro would have opened.
  Do("tap playButton; wait 2");
  Lose();
  Do("wait 4");
  EXPECT_EQ(Front(), "Continue");
}

TEST_F(RoundWindowsTest, ThePauseLastsUntilTheLastOfItsWindowsGoes) {
  // Going to the restart question and back sends a second Pause but a single Resume, as the pause
  // holds while one of its windows remains. The double tap on yesButton must start one round, not
  // two.
  const struct {
    const char* Taps;
    const char* Events;
    const char* EndsAt;
  } cases[] = {
      {"tap continueButton", "Pause Resume", "Core"},
      {"tap restartButton; settle; tap noButton; settle; tap continueButton", "Pause Pause Resume", "Core"},
      {"tap restartButton; settle; tap yesButton; tap yesButton; settle; tap tapCatcher", "Pause Resume Start", "Core"},
      {"tap exitButton; settle; tap yesButton", "Pause Resume", "Main"},
  };
  // One launch serves all cases. The first three end in a running round, which the next case can
  // pause, and the one that leaves for the main screen has to stay last.
  LaunchIntoRound();
  for (const auto& [taps, events, endsAt] : cases) {
    SCOPED_TRACE(taps);
    Do(Format("tap pauseButton; settle; {0}; settle", taps));
    EXPECT_EQ(Heard({"Pause", "Resume", "Start", "GameOver"}), events);
    EXPECT_EQ(Front(), endsAt);
  }
}

// A window takes taps only once its show has ended, whichever window it is and however it is shown: neither a tap made
// while it comes up nor a press begun then and lifted once it is up is a click. An instant show has no such time, so
// there the window takes the first tap once it can be seen.
TEST_F(RoundWindowsTest, NoWindowTakesATapWhileItComesUp) {
  using meta::WindowType;
  const auto none = std::make_shared<meta::WindowDataNull>();
  const struct {
    WindowType Window;
    const char* Button;
    // The game's own way to it, from a round, or for the shop from the main screen.
    std::function<void()> Open;
    meta::WindowDataPtr Data;
  } windows[] = {
      {WindowType::Pause, "continueButton", [this] { Do("tap pauseButton"); }, none},
      {WindowType::RestartRound, "noButton", [this] { Do("tap pauseButton; settle; tap restartButton"); }, none},
      {WindowType::LeaveRound, "noButton", [this] { Do("tap pauseButton; settle; tap exitButton"); }, none},
      {WindowType::Continue, "exitButton", [] { Lose(); }, std::make_shared<ui::ContinueWindowData>()},
      {WindowType::Win, "closeButton", Win, std::make_shared<ui::WinWindowData>()},
      {WindowType::Bank, "closeButton", [this] { Do("tap shopButton"); }, none},
  };
  using enum meta::WindowAnimationType;
  // None is the game's own show, asked for the game's way; the others are asked of the window manager.
  const std::optional<meta::WindowAnimationType> shows[] = {std::nullopt, Instant, Fade, ScaleIn};

  int clicks = 0;
  const Object listener;
  for (const auto& [window, name, open, data] : windows) {
    for (const auto& show : shows) {
      SCOPED_TRACE(Format("{0}, {1} show", window, show ? ToString(*show) : "its own"));
      // A fresh launch for each pairing of window and show keeps one window's leftovers from the
      // next. The shop is opened from the main screen, so it needs no round.
      window == WindowType::Bank ? Launch() : LaunchIntoRound();
      if (show) {
        Service<meta::IWindowManager>().ShowAsync({window, meta::WindowQueueMode::Replace, data, show}).Forget();
      } else {
        open();
      }
      // Steps one frame at a time in order to stop at the first one in which the button can be
      // seen. A "settle" would run past the very time under test. The limit of 600 frames ends the
      // search if the window does not come.
      for (int frame = 0; frame < 600 && playtest::FindVisible(name) == nullptr; ++frame) Driver().Step();
      Node* button = playtest::FindVisible(name);
      ASSERT_NE(button, nullptr) << "it never came up";
      clicks = 0;
      // Counts clicks on the button itself, so a tap that is swallowed is told apart from one that
      // merely has no visible result. The counter is reset for each show, since it is shared by
      // all of them.
      button->Find<Button>()->OnClick.Add(&listener, [&clicks] { ++clicks; });

      if (show == Instant) {
        // It is up the moment it can be seen.
        EXPECT_EQ(InheritedAlpha(*button), 1);
      } else {
        Do(Format("tap {0}", name));
        EXPECT_EQ(clicks, 0) << "a tap while it comes up";
        button = playtest::FindVisible(name);
        // Guards the test itself: if the window were already up, a press begun now would be a
        // proper click, and the check for 0 clicks would be about something else. The button is
        // looked up again because the tap has let frames pass.
        ASSERT_TRUE(button != nullptr && InheritedAlpha(*button) < 1) << "it is up already";
        Driver().Finger(PointerAction::Press, playtest::CenterOfVisible(name));
        Do("settle");
        // Where the button is by then: it moves as it scales in.
        Driver().Finger(PointerAction::Release, playtest::CenterOfVisible(name));
        Do("settle");
        EXPECT_EQ(clicks, 0) << "a press begun while it comes up";
        EXPECT_EQ(Front(), ToString(window));
      }
      Do(Format("tap {0}", name));
      EXPECT_EQ(clicks, 1) << "a tap once it is up";
    }
  }
}

TEST_F(RoundWindowsTest, ADisplacedPauseResumesBeforeTheNewWindowLocksInput) {
  LaunchIntoRound();
  // The loss meets the pause window at rest, then the leave question at rest, then that question
  // while it is still coming up.
  for (const char* taps : {"settle", "settle; tap exitButton; settle", "settle; tap exitButton"}) {
    SCOPED_TRACE(taps);
    // The closing "events" discards the Pause, so what is heard afterwards begins with the Resume.
    // It has to precede the LockInput of the new window.
    Do(Format("tap pauseButton; {0}; events", taps));
    Lose();
    Do("settle");
    EXPECT_EQ(Front(), "Continue");
    EXPECT_EQ(Heard({"Pause", "Resume", "LockInput"}), "Resume LockInput");
    // Accepting the offer to continue keeps the round going, so the next case can press the pause
    // button again.
    Do("tap applyButton; settle");
  }
}

TEST_F(RoundWindowsTest, APausePressNeverTakesThePlaceOfAnOutcome) {
  const struct {
    const char* Name;
    void (*Cause)();
    const char* WayOn;
  } outcomes[] = {{"win", Win, "tap closeButton"},
                  {"continue", [] { Lose(); }, "tap exitButton"},
                  {"game over", [] { Bus().DispatchEvent(CustomEventType::GameOver); }, "settle"}};
  // The frames of the press and of the release, counted from the outcome. A fade takes 15.
  const std::pair<int, int> fingers[] = {{-40, -39}, {-16, -15}, {-2, -1}, {-1, 0}, {0, 1}, {1, 2}, {-5, 2}, {-5, 40}};
  Overlay("settings/GeneralConfig.json", R"({"winCelebrationDuration": 0, "gameOverPopupShowDuration": 1})");
  Launch();

  for (const auto& [name, cause, wayOn] : outcomes) {
    for (const auto& [press, release] : fingers) {
      SCOPED_TRACE(Format("{0}, pressed from frame {1} to {2}", name, press, release));
      Do("tap playButton; settle; tap tapCatcher; settle");
      // Taken before the outcome, so that the finger goes to the same spot whether or not the
      // button can still be seen by then.
      const Vec2 pauseButton = playtest::CenterOfVisible("pauseButton");
      // The range is stretched to take in frame 0, or a press at -40 with its release at -39 would
      // end before the outcome had been caused. For -5 and 2 it runs from -5 to 2; for 1 and 2 it
      // starts at 0.
      for (int frame = std::min(press, 0); frame <= std::max(release, 0); ++frame) {
        // The cause comes first within its frame, so a press in frame 0 already meets the outcome.
        if (frame == 0) cause();
        if (frame == press) Driver().Finger(PointerAction::Press, pauseButton);
        if (frame == release) Driver().Finger(PointerAction::Release, pauseButton);
        Driver().Step();
      }
      // Each outcome needs its own way to the main screen, where the next case taps playButton.
      // The game over gets there without a tap.
      Do(Format("settle; {0}; settle", wayOn));
      ASSERT_EQ(Front(), "Main");
    }
  }
}

TEST_F(RoundWindowsTest, APauseInTheCelebrationOpensNoBoosterAndYieldsToTheWin) {
  Overlay("settings/GeneralConfig.json", R"({"winCelebrationDuration": 4})");
  LaunchIntoRound();
  Win();
  // All of this takes place within the 4 s of celebration. The tap on RemoveOne must start no
  // selection, and the second pause is left open, so its Resume comes from the win window taking
  // over.
  Do("tap pauseButton; wait 0.7; tap continueButton; wait 0.7; tap RemoveOne; tap pauseButton; settle");
  EXPECT_EQ(Heard({"Pause", "Resume", "BoosterSelectionStarted"}), "Pause Resume Pause Resume");
  EXPECT_EQ(Front(), "Win");
}

TEST_F(RoundWindowsTest, TheWinWindowSumsTheRewardsAndTakesOneDecision) {
  LaunchIntoRound();
  Win();
  // The two coin rewards add up to the 37 shown, while the booster between them does not count
  // towards it.
  const std::vector rewards{RewardEntry::Coins(30), RewardEntry::BoosterOf(BoosterType::Undo, 2),
                            RewardEntry::Coins(7)};
  Bus().DispatchEvent(CustomEventType::RoundRewardGranted, RoundRewardGrantedEvent{.Rewards = rewards});
  Do("wait 1.7");
  EXPECT_EQ(Front(), "Core");
  Do("settle; events");
  EXPECT_THAT(Texts(), Contains("+37"));
  EXPECT_THAT(Texts(), Not(Contains("+0")));
  EXPECT_EQ(playtest::FindVisible("adNextButton"), nullptr);

  // The first tap decides. The second one must not ask for the next level as well, so neither
  // WinNextLevelRequested nor Start is heard.
  Do("tap closeButton; tap nextButton; settle");
  EXPECT_EQ(Heard({"WinWindowClosed", "WinNextLevelRequested", "UnlockInput", "Start"}), "WinWindowClosed UnlockInput");
  EXPECT_EQ(Front(), "Main");
}

TEST_F(RoundWindowsTest, TheNextRoundCostsEnergyUnlessAnAdvertPays) {
  Overlay(
      "templates/windows/Win.json",
      R"({"with": {"panel": {"children": {"adNextButton": {"AdRewardButtonView": {"availableByDefault": true}}}}}})");
  LaunchIntoRound();
  for (const auto& [button, cost] : {std::pair{"nextButton", 1}, {"adNextButton", 0}}) {
    Win();
    // Read after the win window has settled and before the button is tapped, so the difference is
    // the price of the next round alone. The tap on tapCatcher then closes that round's intro,
    // ready for the second win.
    const int energy = Do("settle; state")["energy"];
    Do(Format("tap {0}; settle; tap tapCatcher; settle", button));
    EXPECT_EQ(State()["energy"], energy - cost) << button;
  }
}

TEST_F(RoundWindowsTest, TheContinueWindowSpeaksOnlyOnceItIsGone) {
  // The UnlockInput in front of each request shows that the window has gone before it reports the
  // choice. In the first case the second tap comes too late to add a ContinueDeclined.
  const struct {
    const char* Taps;
    const char* Events;
    const char* EndsAt;
  } cases[] = {
      {"tap applyButton; tap exitButton", "UnlockInput ContinueRequested UnlockInput", "Core"},
      {"tap replayButton; settle; tap tapCatcher", "UnlockInput ContinueReplayRequested GameOver Start UnlockInput",
       "Core"},
      {"tap exitButton", "UnlockInput ContinueDeclined GameOver UnlockInput", "Main"},
  };
  // The cases share one launch, so the one that ends on the main screen comes last: losing needs a
  // running round.
  LaunchIntoRound();
  for (const auto& [taps, events, endsAt] : cases) {
    SCOPED_TRACE(taps);
    Lose();
    Do(Format("settle; events; {0}; settle", taps));
    EXPECT_EQ(
        Heard({"UnlockInput", "ContinueRequested", "ContinueDeclined", "ContinueReplayRequested", "GameOver", "Start"}),
        events);
    EXPECT_EQ(Front(), endsAt);
  }
}

TEST_F(RoundWindowsTest, TheContinueWindowShowsThePayingCurrencyAndStaysForASecondCause) {
  LaunchIntoRound();
  Do("set LuckyTicket 17");
  Lose(RoundLossReason::BoardFull);
  Do("settle; events");
  EXPECT_THAT(Texts(), IsSupersetOf({"No room left", "17"}));
  EXPECT_NE(playtest::FindVisible("luckyTicketIcon"), nullptr);
  EXPECT_EQ(playtest::FindVisible("coinIcon"), nullptr);

  // A second loss while the window is up must not open it anew, which would show as another
  // UnlockInput or LockInput.
  Lose(RoundLossReason::TimeOut);
  Do("settle");
  EXPECT_EQ(Heard({"LockInput", "UnlockInput"}), "");
  EXPECT_EQ(Front(), "Continue");
}

TEST_F(RoundWindowsTest, AReplayStartsOnlyAfterEveryoneHasHeardTheGameOver) {
  LaunchIntoRound();
  std::string order;
  // Both subscribers write to one string, so it records the order of delivery. A replay begun from
  // inside the GameOver dispatch could let "start" be written before "over".
  const auto over = Bus().Subscribe(CustomEventType::GameOver, [&order] { order += "over "; });
  const auto start = Bus().Subscribe(CustomEventType::Start, [&order] { order += "start "; });
  Lose();
  Do("settle; tap replayButton; settle");
  EXPECT_EQ(order, "over start ");
}

TEST_F(RoundWindowsTest, ThePopupSwapsOneBlockAtATimeAndOnlyReportsItsTap) {
  const auto gravity = [](int turns, int direction) -> ui::InCorePopupBlock {
    return std::make_shared<ui::GravityInfoBlockData>(turns, direction);
  };
  LaunchIntoRound();
  Bus().DispatchEvent(CustomEventType::ShowInCorePopup, ui::InCorePopupWindowData(gravity(3, 2), true));
  Do("settle");
  EXPECT_THAT(Texts(), Contains(HasSubstr("shifts: 3")));
  EXPECT_EQ(playtest::FindVisible("directionIcon")->Rotation(), 120);

  // Both swaps arrive in the same frame. The second finds the first under way and is dropped,
  // which is why 5 shifts remain and not 7. A direction of -1 leaves the icon unrotated.
  Bus().DispatchEvent(CustomEventType::SwapInCorePopupBlock, gravity(5, -1));
  Bus().DispatchEvent(CustomEventType::SwapInCorePopupBlock, gravity(7, 0));
  Do("settle; tap tapCatcher; touch 270 540; settle");
  EXPECT_THAT(Texts(), Contains(HasSubstr("shifts: 5")));
  EXPECT_THAT(Texts(), Not(Contains("Tap to start")));
  EXPECT_EQ(playtest::FindVisible("directionIcon")->Rotation(), 0);
  EXPECT_EQ(Front(), "InCorePopup");

  // The tap was reported but left the popup in front. It takes this event to close it, and the
  // UnlockInput follows from that.
  Bus().DispatchEvent(CustomEventType::CloseInCorePopup);
  Do("settle");
  EXPECT_EQ(Heard({"LockInput", "InCorePopupTapped", "UnlockInput"}), "LockInput InCorePopupTapped UnlockInput");
}

}  // namespace
}  // namespace hexfold
