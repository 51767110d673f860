/*
 * Passes a button's clicks on as `Clicked` and shows on the node whether it can be pressed, what
 * it costs or whether its reward is available. Missing parts are skipped.
 */
#include "ui/widgets/button_views.hpp"

#include "engine/base/format.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void DimmingButtonView::OnCreated() {
  if (auto* button = GetNode().Find<Button>()) button->OnClick.Add(this, [this] { Clicked.Raise(); });
}

void DimmingButtonView::SetPressable(bool isPressable) {
  SetInteractable(GetNode().Find<Button>(), isPressable);
  if (auto* group = GetNode().Find<CanvasGroup>()) group->Alpha = isPressable ? 1 : _disabledAlpha;
}

void PriceButtonView::SetPrice(CurrencyType currency, int price) {
  _currency = currency;
  _price = price;
  SetShown(_priceRoot, price > 0);
  SetText(_priceText, Format(_priceFormat, price));
  // At most the icons of the given currency stay visible; a price of 0 hides them all, along with
  // the price root.
  for (const CurrencyIcon& entry : _icons) SetShown(entry.Icon, price > 0 && entry.Currency == currency);
}

void AdRewardButtonView::OnCreated() {
  // The base version connects the click, so without this call `Clicked` would never be raised.
  DimmingButtonView::OnCreated();
  SetAvailable(_availableByDefault);
}

void AdRewardButtonView::SetAvailable(bool value) {
  _isAvailable = value;
  if (_hideWhenUnavailable) GetNode().SetActive(value);
  SetPressable(value);
  SetShown(_unavailableRoot, !value);
}

void AdRewardButtonView::SetLabel(std::string text) { SetText(_label, std::move(text)); }

}  // namespace hexfold::ui
