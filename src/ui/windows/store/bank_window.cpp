/*
 * Fills the shop with a row per product and carries a purchase from a row's button to the bank and
 * back. Showing subscribes to the bank's two result events before building the rows and the
 * balance, and hiding unsubscribes. An accepted click sets the in-progress flag and disables the
 * rows; success and failure both clear it, and only success refreshes the balance.
 */
#include "ui/windows/store/bank_window.hpp"

#include <utility>

#include "engine/base/log.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void BankItemView::Setup(const meta::BankProductConfig& product, std::string price, std::function<void()> onBuy) {
  if (_icon) _icon->SetSprite(product.Icon);
  SetText(_titleText, _localization->Get(product.Title));
  SetText(_amountText, Format("+{0}", product.Amount));
  SetText(_priceText, std::move(price));
  RefreshBadge(product.Badge);
  if (_buyButton) _buyButton->OnClick.Add(this, std::move(onBuy));
}

void BankItemView::RefreshBadge(meta::BankProductBadge badge) {
  if (!_badgeRoot) return;
  // None hides the badge and leaves its text alone; every other value except Popular reads BEST
  // VALUE.
  _badgeRoot->SetActive(badge != meta::BankProductBadge::None);
  if (_badgeRoot->IsActive()) SetText(_badgeText, badge == meta::BankProductBadge::Popular ? "POPULAR" : "BEST VALUE");
}

// The qualifier picks the free helper, as the plain name would find this method.
void BankItemView::SetInteractable(bool value) { ui::SetInteractable(_buyButton, value); }

void BankWindow::Construct(meta::IBankService& bank, meta::ICurrencyService& currency, const Services& services) {
  _bank = &bank;
  _currency = &currency;
  _services = &services;
}

void BankWindow::Validate(const ContentValue& source) const {
  source.Require(static_cast<bool>(_itemsContainer), "itemsContainer", "the name of a node");
  source.Require(_itemTemplate && _itemTemplate->Prototype().Find<BankItemView>() != nullptr, "itemTemplate",
                 "a template with a BankItemView");
}

void BankWindow::OnCreated() {
  OnClick(_closeButton, [this] { Close(); });
}

Task<> BankWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  _bank->OnPurchaseSuccess.Add(this, &BankWindow::OnPurchaseSuccess);
  _bank->OnPurchaseFailed.Add(this, &BankWindow::OnPurchaseFailed);
  BuildItems();
  RefreshBalance();
  return BaseWindow::ShowAsync(animation, std::move(data));
}

Task<> BankWindow::HideAsync(WindowAnimation animation) {
  _bank->OnPurchaseSuccess.Remove(this);
  _bank->OnPurchaseFailed.Remove(this);
  return BaseWindow::HideAsync(animation);
}

void BankWindow::BuildItems() {
  for (const meta::BankProduct& product : _bank->GetProducts()) {
    Node& row = _itemTemplate->Instantiate(_itemsContainer.Get());
    // Setup reads the localization service without a check, so the row gets its services first.
    _services->Inject(row);
    auto* item = row.Find<BankItemView>();
    // The lambda holds its own copy of the product, so the handler does not depend on the loop's
    // reference.
    item->Setup(*product, _bank->GetPriceString(*product), [this, product] { OnBuyClicked(product); });
    _items.emplace_back(item);
  }
}

void BankWindow::RefreshBalance() { SetText(_balanceText, Format("{0:N0}", _currency->Get(CurrencyType::Coins))); }

void BankWindow::SetPurchaseInProgress(bool value) {
  _purchaseInProgress = value;
  for (const auto& item : _items) item->SetInteractable(!value);
}

void BankWindow::OnBuyClicked(const meta::BankProduct& product) {
  // Disabled buttons are not relied on alone: the flag is tested here too.
  if (_purchaseInProgress || !IsCurrent()) return;
  // The flag goes up before the call, so that a result raised from inside Purchase finds it set
  // and clears it. Set afterwards, it would stay up and block further purchases.
  SetPurchaseInProgress(true);
  _bank->Purchase(product);
}

void BankWindow::OnPurchaseSuccess(const meta::BankProduct& /*product*/) {
  SetPurchaseInProgress(false);
  RefreshBalance();
}

void BankWindow::OnPurchaseFailed(const meta::BankProduct& /*product*/, const std::string& reason) {
  SetPurchaseInProgress(false);
  Log::Warning("[BankWindow] Purchase failed: {0}", reason);
}

}  // namespace hexfold::ui
