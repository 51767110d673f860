/*
 * Declares the special-offer window, which keeps the offer it was shown with and follows its
 * remaining time on every update. The services come through Construct, which has to run before the
 * window is shown, and are held as plain pointers that the window does not own.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "foundation/settings/localization_service.hpp"
#include "meta/store/bank_service.hpp"
#include "meta/store/offer_service.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::ui {

// The active special offer. It closes itself when the offer is bought or ends; its close button dismisses the offer.
class OfferWindow : public BaseWindow {
 public:
  void Construct(meta::IOfferService& offers, meta::IBankService& bank, ILocalizationService& localization);

  std::string_view Id() const override { return "Offer"; }
  meta::WindowLayer Layer() const override { return meta::WindowLayer::Overlay; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;

 protected:
  void OnCreated() override;
  // Cheap enough for every update, because the labels are written only when the number of seconds
  // changes.
  void OnUpdate() override { RefreshCountdown(); }

 private:
  void Bind();
  std::string AmountText(CurrencyType currency, int amount) const;
  std::string BuildBonusText() const;
  void RefreshCountdown();
  // Handles both the purchase and the expiry. Unlike the close button, it does not call Dismiss.
  void OnOfferEnded(const meta::Offer& /*offer*/) { Close(); }

  Ref<Image> _background;
  Ref<Label> _titleText;
  Ref<Label> _descriptionText;
  Ref<Label> _amountText;
  Ref<Label> _bonusText;
  Ref<Label> _priceText;
  Ref<Label> _badgeText;
  Ref<Label> _timerText;
  Ref<Node> _timerIcon;
  Ref<Button> _buyButton;
  Ref<Button> _closeButton;

  meta::IOfferService* _offers = nullptr;
  const meta::IBankService* _bank = nullptr;
  ILocalizationService* _localization = nullptr;
  // Taken when the window is shown, and may be empty: binding and countdown are then skipped.
  meta::Offer _offer;
  // Empty at first, so the first refresh writes the timer even when 0 seconds are left.
  std::optional<int> _shownSeconds;

  HEXFOLD_FIELDS(OfferWindow, _background, _titleText, _descriptionText, _amountText, _bonusText, _priceText,
                 _badgeText, _timerText, _timerIcon, _buyButton, _closeButton)
};

}  // namespace hexfold::ui
