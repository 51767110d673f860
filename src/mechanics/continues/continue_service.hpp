#pragma once

#include "board/round/core_timer.hpp"
#include "mechanics/boosters/booster_executor.hpp"
#include "mechanics/continues/continue_config.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "meta/economy/reward_service.hpp"

namespace hexfold::mechanics {

// The offer to play on after a loss. The player answers on the bus: `ContinueRequested`, `ContinueDeclined` or
// `ContinueReplayRequested`. An answer without a pending offer is ignored.
class IContinueService {
 public:
  virtual ~IContinueService() = default;

  // The continues bought in this round.
  virtual int UsedAttempts() const = 0;
  virtual bool CanOfferContinue() const = 0;
  virtual bool IsOfferPending() const = 0;
  // A lucky ticket when the player has one, else coins.
  virtual CurrencyType NextPaymentCurrency() const = 0;
  virtual int NextPrice() const = 0;
  virtual bool CanAffordNext() const = 0;
};

class ContinueService final : public IContinueService, public Object {
 public:
  ContinueService(const ContinueConfig& config, meta::ICurrencyService& currency, meta::IRewardService& rewards,
                  IBoosterExecutor& boosters, board::FieldComponent& field, IMechanicController& controller,
                  board::IHistory& history, IEventManager& events, const board::RoundLifetime& round,
                  Ref<board::CoreTimer> timer);

  void Start();

  int UsedAttempts() const override { return _attempts; }
  bool CanOfferContinue() const override { return _config.IsAttemptAllowed(_attempts); }
  bool IsOfferPending() const override { return _controller.IsAwaitingDecision(); }
  CurrencyType NextPaymentCurrency() const override;
  int NextPrice() const override;
  bool CanAffordNext() const override { return _currency.Has(NextPaymentCurrency(), NextPrice()); }

 private:
  static constexpr int EnsureFreeCellsGuard = 3;

  void OnRoundStart();
  void OnRoundLost(const RoundLostEvent& loss);
  void OnContinueRequested();
  void OnContinueDeclined();
  void OnReplayRequested();

  // Gives whether there was an offer to answer.
  bool CloseOffer();
  void EndRound();
  Task<> EndRoundNextFrameAsync();
  Task<> ContinueAsync(RoundContinuedEvent purchase);
  float AddedSeconds() const;
  Task<> UseBonusBoosterAsync();
  // Stops once a refill is owed: from then on every cell there is on its way down.
  void EnsureFreeCells();

  const ContinueConfig& _config;
  meta::ICurrencyService& _currency;
  meta::IRewardService& _rewards;
  IBoosterExecutor& _boosters;
  board::FieldComponent& _field;
  IMechanicController& _controller;
  board::IHistory& _history;
  IEventManager& _events;
  const board::RoundLifetime& _round;
  Ref<board::CoreTimer> _timer;

  int _attempts = 0;
  RoundLossReason _reason = RoundLossReason::BoardFull;
};

}  // namespace hexfold::mechanics
