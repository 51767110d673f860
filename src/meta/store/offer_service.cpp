/*
 * Runs a special offer from its trigger to its end. A game event leads to `TryActivate`, which
 * picks an offer, stores it in `_current`, stamps the save and raises a signal; the window follows
 * when the main screen is free. While `_current` is set no other offer can activate, and a
 * dismissal, the end of its time or a purchase clears it. Buying goes through the bank, and the
 * bonus is credited when the bank's success signal comes back.
 */
#include "meta/store/offer_service.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/math.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/clock/time_service.hpp"

namespace hexfold::meta {
namespace {

constexpr const char* kFirstLaunchKey = "offer_first_launch_done";
constexpr float kOfferShadowOpacity = 0.85F;

std::int64_t DeviceUnixSeconds() {
  return std::chrono::floor<std::chrono::seconds>(TimeService::DeviceNow()).time_since_epoch().count();
}

// For an offer with the id `starter`, the field `count` is kept under `offer_starter_count`.
// Changing the pattern would orphan what players have already saved.
std::string OfferKey(const OfferConfig& offer, std::string_view field) {
  return Format("offer_{0}_{1}", offer.OfferId, field);
}

}  // namespace

// With a cooldown of 86400 and a last showing at 1000000, the offer is available again from
// 1086400 on. A stamp of 0 means it was never shown, so no cooldown applies.
bool IsAvailable(const OfferConfig& offer, const OfferState& state, std::int64_t now) {
  if (offer.MaxPurchases > 0 && state.PurchaseCount >= offer.MaxPurchases) return false;
  return offer.CooldownSeconds <= 0 || state.LastShownUnix <= 0 || now - state.LastShownUnix >= offer.CooldownSeconds;
}

void OfferService::Initialize() {
  // The flag is set and its old value tested in one step, so the listeners below are added once.
  if (std::exchange(_initialized, true)) return;

  _bank.OnPurchaseSuccess.Add(this, &OfferService::OnPurchaseSuccess);
  _events.AddEventListeners(CustomEventType::GameOver, this, &OfferService::OnGameOver);
  _events.AddEventListeners(CustomEventType::LevelComplete, this, &OfferService::OnLevelComplete);
  _events.AddEventListeners(CustomEventType::ChangeEnergy, this, &OfferService::OnEnergyChanged);
  _events.AddEventListeners(CustomEventType::ShowHUD, this, &OfferService::OnShowHUD);
  _events.AddEventListeners(CustomEventType::HideHUD, this, &OfferService::OnHideHUD);
  _windows.OnWindowClosed.Add(this, [this](const std::string& /*key*/) { ShowWindowWhenFreeAsync().Forget(); });

  if (!_save.GetValue<bool>(kFirstLaunchKey)) {
    // Saved before the attempt, so the first launch gets a single try per save, even if no offer
    // turns out to be available.
    _save.SetValue(kFirstLaunchKey, true);
    _save.Save();
    TryActivate(OfferTrigger::FirstLaunch);
  }
}

bool OfferService::TryActivate(OfferTrigger trigger, int triggerValue) {
  if (_current) return false;

  // Empty entries of the list are skipped. The trigger value is compared for `AfterLevel` only.
  const auto found = std::ranges::find_if(_config.Offers, [&](const Offer& offer) {
    return offer && offer->Trigger == trigger &&
           (trigger != OfferTrigger::AfterLevel || offer->TriggerValue == triggerValue) &&
           IsAvailable(*offer, LoadState(*offer), DeviceUnixSeconds());
  });
  if (found == _config.Offers.end()) return false;

  Activate(*found);
  return true;
}

void OfferService::Activate(const Offer& offer) {
  _current = offer;
  _activatedAt = DeviceUnixSeconds();

  OfferState state = LoadState(*offer);
  // The stamp is written on activation, so the cooldown runs even if the window never gets to
  // appear.
  state.LastShownUnix = _activatedAt;
  SaveState(*offer, state);

  OnOfferActivated.Raise(offer);
  ShowWindowWhenFreeAsync().Forget();
}

// What triggers an offer also opens a window of the round, which would displace the offer's. So it waits for the main
// screen, and comes back whenever that is free again. The look is taken a frame later, because the main screen's HUD is
// also up for an instant between two rounds.
Task<> OfferService::ShowWindowWhenFreeAsync() {
  // Asked again after each wait, since the offer can end or the main screen can go while this is
  // suspended.
  const auto isWanted = [this] { return _current && _isMainScreenUp; };
  if (!isWanted()) co_return;

  co_await NextFrame();
  while (isWanted() && _windows.IsInTransition()) co_await NextFrame();
  // If another window is up, this attempt gives up instead of waiting. The closing of that window
  // starts a new one.
  if (!isWanted() || !_windows.IsIdle()) co_return;

  ShowWindowRequest request(WindowType::Offer, WindowQueueMode::Overlay);
  request.ShadowOpacity = kOfferShadowOpacity;
  co_await _windows.ShowAsync(request);
}

int OfferService::SecondsRemaining() const {
  if (!_current || _current->DurationSeconds <= 0) return 0;
  const int duration = RoundToInt(std::trunc(_current->DurationSeconds));
  // With a duration of 600 and an activation at 1000, the time 1250 gives 600 + 1000 - 1250 = 350.
  // From 1600 on the result stays 0.
  return std::max(Saturate(duration + _activatedAt - DeviceUnixSeconds()), 0);
}

void OfferService::Tick() {
  // The duration is tested first because 0 seconds remaining also stands for an offer without a
  // time limit.
  if (_current && _current->DurationSeconds > 0 && SecondsRemaining() <= 0) Dismiss();
}

void OfferService::Dismiss() {
  // `_current` is emptied before the signal, so a listener already sees no active offer and can
  // activate another.
  if (const Offer offer = std::exchange(_current, nullptr)) OnOfferExpired.Raise(offer);
}

void OfferService::PurchaseCurrent() {
  if (!_current) {
    Log::Warning("[OfferService] PurchaseCurrent — no active offer.");
  } else if (!_current->Product) {
    Log::Error("[OfferService] Offer {0} has no Product assigned.", _current->OfferId);
  } else {
    // The offer stays active while the bank works, and remains so if the purchase fails.
    _bank.Purchase(_current->Product);
  }
}

void OfferService::OnPurchaseSuccess(const BankProduct& product) {
  const Offer offer = _current;
  // The bank reports every successful purchase here, so those of other products are passed over.
  if (!offer || offer->Product != product) return;

  // `_current` is still set during the credits, so an energy event raised by one of them cannot
  // activate another offer.
  for (const CurrencyReward& bonus : offer->BonusRewards) {
    if (bonus.Amount > 0) Credit(bonus.Type, bonus.Amount, _currency, _energy);
  }

  OfferState state = LoadState(*offer);
  state.PurchaseCount = SaturatingAdd(state.PurchaseCount, 1);
  state.LastPurchaseUnix = DeviceUnixSeconds();
  SaveState(*offer, state);

  _current = nullptr;
  OnOfferPurchased.Raise(offer);
}

void OfferService::OnEnergyChanged(const ChangeCurrencyEvent& /*change*/) {
  if (_energy.Current() <= 0) TryActivate(OfferTrigger::NoEnergy);
}

void OfferService::OnShowHUD(HUDState hud) {
  _isMainScreenUp = hud == HUDState::Main;
  ShowWindowWhenFreeAsync().Forget();
}

void OfferService::OnHideHUD(HUDState hud) {
  if (hud == HUDState::Main) _isMainScreenUp = false;
}

OfferState OfferService::LoadState(const OfferConfig& offer) const {
  // Without an id the state is blank each time, so neither the cooldown nor the purchase limit
  // holds the offer back.
  if (offer.OfferId.empty()) return {};
  return {.PurchaseCount = _save.GetValue<int>(OfferKey(offer, "count")),
          .LastShownUnix = _save.GetValue<std::int64_t>(OfferKey(offer, "shown")),
          .LastPurchaseUnix = _save.GetValue<std::int64_t>(OfferKey(offer, "bought"))};
}

void OfferService::SaveState(const OfferConfig& offer, const OfferState& state) {
  if (offer.OfferId.empty()) return;
  _save.SetValue(OfferKey(offer, "count"), state.PurchaseCount);
  _save.SetValue(OfferKey(offer, "shown"), state.LastShownUnix);
  _save.SetValue(OfferKey(offer, "bought"), state.LastPurchaseUnix);
  _save.Save();
}

}  // namespace hexfold::meta
