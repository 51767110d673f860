/*
 * Watches the game during a monkey run and turns a broken rule into an exception. The event and
 * log listeners merely note the first fault through `Break`; `OnFrameEnded` adds its own checks
 * and then throws what was noted. `LeaveAlone` is the exception: it runs frames itself and throws
 * directly when no input would be taken. The round's flags follow the events, so they depend on
 * seeing them in the order of dispatch.
 */
#include "playtest/monkey/invariants.hpp"

#include "engine/input/input.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/windows/window_manager.hpp"
#include "playtest/bot/board_moves.hpp"
#include "playtest/monkey/board_check.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::playtest {

namespace {

// The first half guards the second: the round's services are asked for only when a round is on the
// screen.
bool IsRoundOverOrAbsent() {
  return !IsRoundOnScreen() || RoundService<mechanics::IMechanicController>().IsRoundOver();
}

// A second tap on a button whose screen or window is already leaving is no new decision.
bool AsksForRound(const Button& button) {
  using enum meta::WindowType;
  const auto& windows = AppService<meta::IWindowManager>();
  const std::string& name = button.GetNode().Name();
  // The window in front decides which button names count. Play counts only with none of these
  // three windows in front and no round on the screen.
  if (windows.IsCurrent(Win)) return name == "nextButton" || name == "adNextButton";
  if (windows.IsCurrent(Continue)) return name == "replayButton";
  if (windows.IsCurrent(RestartRound)) return name == "yesButton";
  return name == "playButton" && !IsRoundOnScreen();
}

// The reasons go from the general to the particular, so the text names the cause and not its
// consequence: a locked board is not reported as one without moves.
std::string WhyNoMoveIsTaken() {
  const auto& input = RoundService<board::HexInputController2D>();
  if (IsRoundOverOrAbsent()) return "the round is over, and no window says so";
  if (input.IsBlocked()) return "the board's input is locked";
  if (!RoundService<mechanics::IMechanicController>().IsBoardAtRest()) return "the board has not come to rest";
  // Here the board waits for a booster's target, so the lack of an ordinary move does not mean
  // that it is stuck.
  if (input.IsBoosterSelectionMode()) return {};
  // Both ends of the move must be free of touch areas, or a tap meant for the board would land on
  // the interface.
  const auto isUncovered = [](const BoardMove& move) {
    return TouchArea::At(ScreenPointOf(move.From)) == nullptr && TouchArea::At(ScreenPointOf(move.To)) == nullptr;
  };
  return std::ranges::any_of(FindLegalMoves(), isUncovered) ? "" : "no cell can be moved";
}

std::string WhyNoInputIsTaken() {
  const auto canPress = [](const auto& isWanted) {
    return std::ranges::any_of(VisibleButtons(), [&](const Button* button) {
      return isWanted(button->GetNode()) && button->IsInteractable() && FindPointOn(*button);
    });
  };
  // An open window is judged before the round, as its buttons must offer the way on even if the
  // board beneath could be played.
  if (const std::string window = AppService<meta::IWindowManager>().CurrentKey(); !window.empty()) {
    const auto isInWindow = [](const Node& node) { return node.FindInParents<ui::BaseWindow>() != nullptr; };
    return canPress(isInWindow) ? "" : Format("no button of the window {0} can be pressed", window);
  }
  if (IsRoundOnScreen()) return WhyNoMoveIsTaken();
  return canPress([](const Node& node) { return node.Name() == "playButton"; }) ? "" : "Play cannot be pressed";
}

}  // namespace

Invariants::Invariants(Driver& driver)
    : _driver(driver),
      _errorTap([this](LogLevel level, std::string_view line) {
        // Noted and not thrown, since a line may be logged deep inside the game's own code.
        if (level == LogLevel::Error) Break(Format("an error was logged: {0}", line));
      }),
      _isRoundOver(IsRoundOverOrAbsent()) {
  // `Dispatching` belongs to the concrete manager. The cast is to a reference, so another
  // implementation would throw here and not go unwatched.
  dynamic_cast<EventManager&>(AppService<IEventManager>()).Dispatching.Add(this, &Invariants::OnEvent);
  driver.FrameEnded.Add(this, &Invariants::OnFrameEnded);
}

void Invariants::LeaveAlone() {
  constexpr float kSeconds = 10;
  // The count is compared, not a flag, so that a loss during the wait is noticed even if the round
  // has since moved on. The second wait gives the offer that follows its own ten seconds.
  const int lossesBefore = _losses;
  _driver.Wait(kSeconds);
  // The round's time may have run out just now.
  if (_losses != lossesBefore) _driver.Wait(kSeconds);
  if (const std::string why = WhyNoInputIsTaken(); !why.empty()) throw BrokenInvariant("the game is stuck: " + why);
}

void Invariants::OnEvent(CustomEventType kind) {
  using enum CustomEventType;
  constexpr double kLongestAnswerSeconds = 5;
  _idleFrames = 0;
  if (kind == Start) {
    // Taking the decision also clears it, so one press pays for one round. Pressed at 100 seconds,
    // a start at 103 is accepted; a second start at 104 finds nothing and is a fault, as is a
    // first one at 106.
    const auto decided = std::exchange(_decisionTime, std::nullopt);
    if (!decided || TimeNow() - *decided > kLongestAnswerSeconds) Break("a round started that nobody asked for");
    _isRoundOver = false;
    _isLost = false;
  } else if (kind == RoundContinued) {
    _isLost = false;
  } else if (kind == LevelComplete || kind == GameOver || kind == RoundLost) {
    // A loss followed by a game over passes, because the loss leaves `_isRoundOver` false. A loss
    // followed by a win or another loss needs a continue between them, and after a win or a game
    // over any further end is a fault until the next start.
    if (_isRoundOver) Break(Format("a round ended twice: {0} came after its end", kind));
    // A loss stands until the player buys a continue: the round's only way on is the game over that ends the offer.
    if (kind != GameOver && _isLost) {
      Break(Format("a round ended twice: {0} came after a loss, with no continue between", kind));
    }
    _isRoundOver = kind != RoundLost;
    _isLost = kind == RoundLost;
    _losses += kind == RoundLost ? 1 : 0;
  }
}

void Invariants::OnFrameEnded() {
  CheckBalances();
  CheckIdleBoard();
  WatchForDecision();
  // The text is moved out before the throw, so a caller that catches it and goes on does not meet
  // the same fault again.
  if (!_fault.empty()) throw BrokenInvariant(std::exchange(_fault, {}));
}

void Invariants::CheckBalances() {
  const auto check = [this](auto what, int balance) {
    if (balance < 0) Break(Format("a balance is negative: {0} {1}", balance, what));
  };
  for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::LuckyTicket}) {
    check(type, AppService<meta::ICurrencyService>().Get(type));
  }
  check("Energy", AppService<meta::IEnergyService>().Current());
  for (const Enumerator& booster : Enumerators(BoosterType{})) {
    check(booster.Name, AppService<meta::IBoosterInventory>().GetCount(static_cast<BoosterType>(booster.Value)));
  }
}

// Bounces and fading views outlast the board's own work, so the picture is given a moment.
void Invariants::CheckIdleBoard() {
  constexpr int kGraceFrames = 45;
  const bool isIdle = IsRoundOnScreen() && Input::Current().Touches().empty() &&
                      RoundService<mechanics::IMechanicController>().IsBoardAtRest();
  _idleFrames = isIdle ? _idleFrames + 1 : 0;
  // Zero is a multiple of 45 as well and needs its own test. The board is checked at 45 idle
  // frames, then at 90, 135 and so on; an event or a touch starts the count again.
  if (_idleFrames == 0 || _idleFrames % kGraceFrames != 0) return;
  if (const std::string fault = FindBoardFault(); !fault.empty()) Break("the board differs from its model: " + fault);
}

void Invariants::WatchForDecision() {
  for (const Touch& touch : Input::Current().Touches()) {
    if (touch.Phase != TouchPhase::Began) continue;
    auto* button = dynamic_cast<Button*>(TouchArea::At(touch.Position));
    if (button == nullptr || !AsksForRound(*button)) continue;
    // The listener is tied to this object. A new press replaces it, which lets go of the one
    // before.
    _pressedButton = std::make_unique<Object>();
    button->OnPointerUp.Add(_pressedButton.get(), [this, button] {
      // Asked again on release, because the window or the round may have changed while the finger
      // was down.
      if (AsksForRound(*button)) _decisionTime = TimeNow();
    });
  }
}

void Invariants::Break(std::string what) {
  // Later faults are often the results of the first, so they are dropped.
  if (_fault.empty()) _fault = std::move(what);
}

}  // namespace hexfold::playtest
