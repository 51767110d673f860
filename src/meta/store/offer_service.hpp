#pragma once

#include <cstdint>

#include "engine/objects/signal.hpp"
#include "foundation/values/hud_state.hpp"
#include "meta/store/bank_service.hpp"
#include "meta/store/offer_config.hpp"
#include "meta/windows/window_manager.hpp"

namespace hexfold::meta {

// Special offers, which events of the game activate. At most one is active, until it is bought or dismissed.
class IOfferService {
 public:
  virtual ~IOfferService() = default;

  // Null when none is active.
  virtual Offer CurrentOffer() const = 0;
  // 0 without an active offer, and for one without a time limit.
  virtual int SecondsRemaining() const = 0;

  // Reads the save, which must be loaded, and begins to listen. A second call does nothing.
  virtual void Initialize() = 0;
  // Ends the active offer if its time is up.
  virtual void Tick() = 0;
  virtual void Dismiss() = 0;
  virtual void PurchaseCurrent() = 0;

  Signal<const Offer&> OnOfferActivated;
  // Also raised by a dismissal.
  Signal<const Offer&> OnOfferExpired;
  Signal<const Offer&> OnOfferPurchased;
};

// What the save keeps of one offer. Times are Unix seconds on the device's clock.
struct OfferState {
  int PurchaseCount = 0;
  std::int64_t LastShownUnix = 0;
  std::int64_t LastPurchaseUnix = 0;
};

// The cooldown counts from the last activation, not from the last purchase.
bool IsAvailable(const OfferConfig& offer, const OfferState& state, std::int64_t now);

class OfferService final : public IOfferService, public Object {
 public:
  OfferService(const OffersConfig& config, IBankService& bank, ICurrencyService& currency, IEnergyService& energy,
               IEventManager& events, SaveManager& save, IWindowManager& windows)
      : _config(config),
        _bank(bank),
        _currency(currency),
        _energy(energy),
        _events(events),
        _save(save),
        _windows(windows) {}

  Offer CurrentOffer() const override { return _current; }
  int SecondsRemaining() const override;

  void Initialize() override;
  void Tick() override;
  void Dismiss() override;
  void PurchaseCurrent() override;

  // Activates the first available offer of the trigger, unless one is active already.
  bool TryActivate(OfferTrigger trigger, int triggerValue = 0);

 private:
  void Activate(const Offer& offer);
  Task<> ShowWindowWhenFreeAsync();
  OfferState LoadState(const OfferConfig& offer) const;
  void SaveState(const OfferConfig& offer, const OfferState& state);

  void OnGameOver() { TryActivate(OfferTrigger::OnGameOver); }
  void OnLevelComplete() { TryActivate(OfferTrigger::OnLevelComplete); }
  void OnEnergyChanged(const ChangeCurrencyEvent& change);
  void OnShowHUD(HUDState hud);
  void OnHideHUD(HUDState hud);
  void OnPurchaseSuccess(const BankProduct& product);

  const OffersConfig& _config;
  IBankService& _bank;
  ICurrencyService& _currency;
  IEnergyService& _energy;
  IEventManager& _events;
  SaveManager& _save;
  IWindowManager& _windows;
  Offer _current;
  std::int64_t _activatedAt = 0;
  bool _initialized = false;
  bool _isMainScreenUp = false;
};

}  // namespace hexfold::meta
