/*
 * Plays whole rounds through the same taps a player would make. PlayRound calls Act until the
 * round has a result and again until it has left the screen; each Act runs a frame and then does
 * at most one thing: leaves a window, starts a round or makes a move. Game events, not the taps,
 * update the result, the move count and the time of the last progress.
 */
#include "foundation/events/board_events.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "mechanics/score/score_service.hpp"
#include "meta/windows/window_manager.hpp"
#include "playtest/bot/board_moves.hpp"
#include "playtest/extensions.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

namespace {

// The button with which a player who spends nothing leaves a window.
std::string_view WayOutOf(const meta::IWindowManager& windows) {
  using enum meta::WindowType;
  // Each window type needs its own button name here unless it has a "closeButton".
  if (windows.IsCurrent(EnterLevel) || windows.IsCurrent(InCorePopup)) return "tapCatcher";
  if (windows.IsCurrent(Continue)) return "exitButton";
  if (windows.IsCurrent(Pause)) return "continueButton";
  if (windows.IsCurrent(RestartRound) || windows.IsCurrent(LeaveRound)) return "noButton";
  return "closeButton";
}

// Plays from wherever the game stands, and returns to the main screen after every round. A round that is under way
// counts as the first.
class Bot : public Object {
 public:
  explicit Bot(Driver& driver) : _driver(driver) {
    auto& events = AppService<IEventManager>();
    events.AddEventListeners(CustomEventType::Start, this, &Bot::OnStart);
    events.AddEventListeners(CustomEventType::MovePerformed, this, &Bot::OnMovePerformed);
    events.AddEventListeners(CustomEventType::LevelComplete, this, &Bot::OnWon);
    events.AddEventListeners(CustomEventType::GameOver, this, &Bot::OnLost);
  }

  Json PlayRound() {
    // A round already under way sends no Start event, so the counters are reset by hand; a round
    // the bot starts resets them again.
    OnStart();
    _isWon.reset();
    while (!_isWon) Act();
    while (IsRoundOnScreen()) Act();
    // The score is read after the round has left the screen, so RoundScope must still be current
    // at that point.
    const auto& level = AppService<mechanics::CheatLevelService>();
    return {{"level", level.CurrentLevelName},
            {"segment", ToString(level.CurrentSegment)},
            {"won", *_isWon},
            {"score", RoundScope::Current().Get<mechanics::IScoreService>().CurrentScore()},
            {"moves", _moves}};
  }

 private:
  static constexpr double kSecondsPerTimedMove = 1.5;
  // Counted from the last start or performed move, so it also ends a wait for a button that never
  // appears.
  static constexpr double kPatienceSeconds = 120;
  static constexpr int kMostMoves = 5000;

  void OnStart() {
    _moves = 0;
    _lastProgress = TimeNow();
  }
  void OnMovePerformed(const MovePerformedEvent& /*move*/) {
    ++_moves;
    _lastProgress = TimeNow();
  }
  void OnWon() { _isWon = true; }
  void OnLost() { _isWon = false; }

  // Takes a frame at least.
  void Act() {
    // Comes first so that the loops in PlayRound always move the game on, even when there is
    // nothing to do.
    _driver.Step();
    if (_moves > kMostMoves) throw std::runtime_error(Format("the round has not ended after {0} moves", kMostMoves));
    if (TimeNow() - _lastProgress > kPatienceSeconds) {
      throw std::runtime_error(Format("the bot is stuck: {0}", _driver.State().dump()));
    }
    // Taps during a transition could be lost or hit the wrong thing, so the bot waits for a quiet
    // frame.
    if (!_driver.BusyReason().empty()) return;

    const auto& windows = AppService<meta::IWindowManager>();
    if (!windows.IsIdle()) {
      TapIfVisible(WayOutOf(windows));
    } else if (!IsRoundOnScreen()) {
      StartRound();
    } else if (MayMove()) {
      Move();
    }
  }

  void TapIfVisible(std::string_view name) {
    // A button not yet on screen is no error; the next Act tries again.
    if (FindVisible(name) != nullptr) TapNode(_driver, name);
  }

  void StartRound() {
    // With a result at hand the bot is only on its way out. Without this check the second loop of
    // PlayRound could begin the next round.
    if (_isWon) return;
    const auto& energy = AppService<meta::IEnergyService>();
    const int price = AppService<meta::EnergyCostConfig>().EnergyPerRound;
    if (energy.HasEnough(price)) {
      TapIfVisible("playButton");
    } else {
      // Too little energy: skips the time until there is enough, then gives the game a second of
      // frames to take it in.
      _driver.Background(energy.SecondsUntilAmount(price));
      _driver.Wait(1);
    }
  }

  bool MayMove() const {
    if (RoundService<mechanics::IMechanicController>().IsRoundOver()) return false;
    if (RoundService<board::HexInputController2D>().IsBlocked()) return false;
    const board::LimitBase* limit = AppService<mechanics::ILevelManager>().GetLimit();
    const bool isTimed = limit != nullptr && limit->Type() == board::LimitType::Time;
    // Under a time limit moves are spaced out, as a player needs time to think: after progress at
    // 10 s the next move comes at 11.5 s or later. Other rounds have no pause.
    return !isTimed || TimeNow() - _lastProgress >= kSecondsPerTimedMove;
  }

  void Move() {
    const std::optional<BoardMove> move = FindSensibleMove();
    if (!move) return;
    // The first tap picks the cell and the second its target. The move counts only once
    // MovePerformed arrives.
    TapTile(_driver, move->From);
    TapTile(_driver, move->To);
  }

  Driver& _driver;
  // Set once the round has ended.
  std::optional<bool> _isWon;
  int _moves = 0;
  double _lastProgress = 0;
};

}  // namespace

void AddBotCommand(Driver& driver) {
  driver.AddCommand("bot", 1, [&driver](const Words& words, Json& answer) {
    // One bot serves all rounds of the command and is gone when it ends.
    Bot bot(driver);
    Json rounds = Json::array();
    for (int left = ParseNumber(words[0], 0); left > 0; --left) rounds.push_back(bot.PlayRound());
    // Leaves the game quiet for the next command. If it throws, the command answers with the error
    // and without the rounds.
    driver.Settle();
    answer["rounds"] = std::move(rounds);
  });
}

}  // namespace hexfold::playtest
