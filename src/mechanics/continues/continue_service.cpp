#include "mechanics/continues/continue_service.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "board/field/turns.hpp"
#include "engine/base/log.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {
namespace {

// Of equally frequent numbers, the one met first.
std::optional<CellType> MostFrequentNumber(const board::ViewMap& cells) {
  board::OrderedMap<CellType, int> counts;
  for (const auto& [coord, cell] : cells) counts.Set(cell->Type(), counts.GetOr(cell->Type()) + 1);
  const auto most = std::ranges::max_element(counts, {}, &std::pair<CellType, int>::second);
  return most != counts.end() ? std::optional(most->first) : std::nullopt;
}

}  // namespace

ContinueService::ContinueService(const ContinueConfig& config, meta::ICurrencyService& currency,
                                 meta::IRewardService& rewards, IBoosterExecutor& boosters,
                                 board::FieldComponent& field, IMechanicController& controller,
                                 board::IHistory& history, IEventManager& events, const board::RoundLifetime& round,
                                 Ref<board::CoreTimer> timer)
    : _config(config),
      _currency(currency),
      _rewards(rewards),
      _boosters(boosters),
      _field(field),
      _controller(controller),
      _history(history),
      _events(events),
      _round(round),
      _timer(std::move(timer)) {}

void ContinueService::Start() {
  _events.AddEventListeners(CustomEventType::Start, this, &ContinueService::OnRoundStart);
  _events.AddEventListeners(CustomEventType::RoundLost, this, &ContinueService::OnRoundLost);
  _events.AddEventListeners(CustomEventType::ContinueRequested, this, &ContinueService::OnContinueRequested);
  _events.AddEventListeners(CustomEventType::ContinueDeclined, this, &ContinueService::OnContinueDeclined);
  _events.AddEventListeners(CustomEventType::ContinueReplayRequested, this, &ContinueService::OnReplayRequested);
}

CurrencyType ContinueService::NextPaymentCurrency() const {
  const bool hasTicket =
      _config.AllowLuckyTicket() && _currency.Has(CurrencyType::LuckyTicket, _config.LuckyTicketPrice());
  return hasTicket ? CurrencyType::LuckyTicket : CurrencyType::Coins;
}

int ContinueService::NextPrice() const {
  return NextPaymentCurrency() == CurrencyType::LuckyTicket ? _config.LuckyTicketPrice()
                                                            : _config.GetCoinPrice(_attempts);
}

void ContinueService::OnRoundStart() { _attempts = 0; }

void ContinueService::OnRoundLost(const RoundLostEvent& loss) {
  if (_controller.IsRoundOver()) return;
  // Of two causes behind one offer only the time-out needs remembering: a dead board shows when the player pays.
  if (!_controller.IsAwaitingDecision() || loss.Reason == RoundLossReason::TimeOut) _reason = loss.Reason;
  if (CanOfferContinue()) {
    _controller.AwaitDecision();
  } else {
    _controller.EndDecision();
    EndRound();
  }
}

void ContinueService::OnContinueDeclined() {
  if (CloseOffer()) EndRound();
}

void ContinueService::OnReplayRequested() {
  if (CloseOffer()) EndRoundNextFrameAsync().Forget();
}

void ContinueService::OnContinueRequested() {
  if (!CloseOffer()) return;
  const CurrencyType currency = NextPaymentCurrency();
  const int price = NextPrice();
  if (!_currency.TrySpend(currency, price)) {
    Log::Warning("[ContinueService] Не вистачає {0} ({1}) на продовження — програш.", currency, price);
    EndRound();
    return;
  }
  ContinueAsync(
      {.Attempt = ++_attempts, .Currency = currency, .Price = price, .Reason = _reason, .AddedSeconds = AddedSeconds()})
      .Forget("[ContinueService] ContinueAsync failed: {0}");
}

// A clock that already reads 00:00 would run out a moment after the continue, and a second offer would follow.
float ContinueService::AddedSeconds() const {
  const std::optional<float> left = _timer ? _timer->SecondsLeft() : std::nullopt;
  const bool isOutOfTime = _reason == RoundLossReason::TimeOut || (left && *left < 1);
  return isOutOfTime ? _config.TimeBonusSeconds() : 0;
}

bool ContinueService::CloseOffer() { return _controller.EndDecision() && !_round.Token().IsCancelled(); }

void ContinueService::EndRound() {
  if (!_controller.IsRoundOver()) _events.DispatchEvent(CustomEventType::GameOver);
}

// By then every listener has heard that a replay was asked for.
Task<> ContinueService::EndRoundNextFrameAsync() {
  co_await NextFrame(_round.Token());
  EndRound();
}

Task<> ContinueService::ContinueAsync(RoundContinuedEvent purchase) {
  co_await CancelWith(_round.Token());
  _rewards.Grant(_config.ContinueBonus());
  _events.DispatchEvent(CustomEventType::RoundContinued, purchase);

  {
    // Not sooner: the board is still dead while the player picks the bonus's target. And on every way out, so that
    // nothing that goes wrong in here leaves the clock stopped.
    const ScopeGuard restartClock([this] {
      if (_timer) _timer->RestartAfterContinue();
    });
    if (purchase.Reason == RoundLossReason::BoardFull || IsDeadBoard(_field.Model())) {
      co_await board::UntilReadyAsync(&_field.Settle(), board::SettleState::Waiter::Check, _round.Token(),
                                      "[ContinueService] The board has stood still for {0} frames without coming to "
                                      "rest; the continue makes its room as the board stands.");
      if (!_controller.IsRoundOver()) co_await UseBonusBoosterAsync();
      if (_controller.IsRoundOver()) co_return;
      EnsureFreeCells();
    }
  }
  // The clock has gone first, so that a loss found from here on stops it again.
  _controller.ResetLossGuard();
  _history.Clear();
  _events.DispatchEvent(CustomEventType::UnlockInput);
}

Task<> ContinueService::UseBonusBoosterAsync() {
  const auto bonus = std::ranges::find_if(_config.ContinueBonus(), [](const RewardEntry& reward) {
    return reward.Kind == RewardKind::Booster && reward.Amount > 0;
  });
  if (!_config.AutoUseBonusBooster() || bonus == _config.ContinueBonus().end()) return CompletedTask();
  return _boosters.UseBoosterAsync(bonus->Booster);
}

// A removal that empties the board asks for a refill, and from then on every cell there is on its way down: taking one
// away would only ask for another refill.
void ContinueService::EnsureFreeCells() {
  const board::BoardModel& model = _field.Model();
  const int minimum = _config.MinFreeCellsAfterContinue();
  const auto needsRoom = [&] {
    return _field.Settle().RefillsOwed() == 0 && minimum > 0 &&
           (model.GetCellFreeCount() < minimum || IsDeadBoard(model));
  };

  if (!needsRoom()) return;
  if (const auto number = MostFrequentNumber(model.FieldView)) _field.Boosters().RemoveAllOfTypeBooster(*number);
  for (int pass = 0; pass < EnsureFreeCellsGuard && needsRoom(); ++pass) _field.Boosters().RemoveFiveRandomBooster();
}

}  // namespace hexfold::mechanics
