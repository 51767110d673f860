/*
 * Presents the current offer with its price, bonuses and countdown, and passes a purchase or a
 * dismissal on to the offer service. Showing stores the offer, subscribes to its purchase and its
 * expiry, and fills the labels only if there is an offer.
 */
#include "ui/windows/store/offer_window.hpp"

#include <utility>

#include "engine/base/format.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void OfferWindow::Construct(meta::IOfferService& offers, meta::IBankService& bank, ILocalizationService& localization) {
  _offers = &offers;
  _bank = &bank;
  _localization = &localization;
}

void OfferWindow::OnCreated() {
  OnClick(_buyButton, [this] {
    // Disabled before the request, so a second tap does not ask for the same purchase again.
    _buyButton->SetInteractable(false);
    _offers->PurchaseCurrent();
  });
  OnClick(_closeButton, [this] {
    _offers->Dismiss();
    Close();
  });
}

Task<> OfferWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  _offer = _offers->CurrentOffer();
  _offers->OnOfferPurchased.Add(this, &OfferWindow::OnOfferEnded);
  _offers->OnOfferExpired.Add(this, &OfferWindow::OnOfferEnded);
  if (_offer) Bind();
  return BaseWindow::ShowAsync(animation, std::move(data));
}

void OfferWindow::Bind() {
  const meta::BankProduct& product = _offer->Product;
  if (_background && _offer->Background) _background->SetSprite(_offer->Background);
  // An offer without a product is titled with its id, and its amount and price labels are left as
  // they are.
  SetText(_titleText, product ? _localization->Get(product->Title) : _offer->OfferId);
  SetText(_descriptionText, _localization->Get(_offer->Description));
  SetText(_bonusText, BuildBonusText());
  SetText(_badgeText, _localization->Get(_offer->BadgeText));
  if (product) {
    SetText(_amountText, AmountText(product->CurrencyType, product->Amount));
    SetText(_priceText, _bank->GetPriceString(*product));
  }
  RefreshCountdown();
}

std::string OfferWindow::AmountText(CurrencyType currency, int amount) const {
  return Format("+{0} {1}", amount, _localization->Get("currency_" + ToString(currency)));
}

std::string OfferWindow::BuildBonusText() const {
  std::string text;
  for (const meta::CurrencyReward& bonus : _offer->BonusRewards) {
    // Skipped before the separator is added: amounts of 50, 0 and 20 give two parts with a single
    // plus between them.
    if (bonus.Amount <= 0) continue;
    if (!text.empty()) text += " + ";
    text += AmountText(bonus.Type, bonus.Amount);
  }
  return text;
}

void OfferWindow::RefreshCountdown() {
  if (!_offer) return;
  const int seconds = _offers->SecondsRemaining();
  // The new value is stored and compared with the old one in one step, so repeated calls within a
  // second stop here. 125 seconds read 02:05; at 0 the icon is hidden and the text emptied.
  if (std::exchange(_shownSeconds, seconds) == seconds) return;
  SetShown(_timerIcon, seconds > 0);
  SetText(_timerText, seconds > 0 ? Format("{0:00}:{1:00}", seconds / 60, seconds % 60) : "");
}

}  // namespace hexfold::ui
