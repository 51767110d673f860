#pragma once

#include <string>
#include <vector>

#include "engine/graphics/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/values/currency.hpp"

namespace hexfold::ui {

// Beside a button and a canvas group: a button that dims while it cannot be pressed.
class DimmingButtonView : public Component {
 public:
  Signal<> Clicked;

 protected:
  void OnCreated() override;
  void SetPressable(bool isPressable);

 private:
  float _disabledAlpha = 0.55F;

  HEXFOLD_FIELDS(DimmingButtonView, _disabledAlpha)
};

struct CurrencyIcon {
  CurrencyType Currency = CurrencyType::Coins;
  Ref<Node> Icon;

  HEXFOLD_FIELDS(CurrencyIcon, Currency, Icon)
};

// A button with a price and its currency's icon. What is free shows neither.
class PriceButtonView : public DimmingButtonView {
 public:
  CurrencyType Currency() const { return _currency; }
  int Price() const { return _price; }
  void SetPrice(CurrencyType currency, int price);
  void SetInteractable(bool value) { SetPressable(value); }

 private:
  Ref<Label> _priceText;
  std::string _priceFormat = "{0}";
  Ref<Node> _priceRoot;
  std::vector<CurrencyIcon> _icons;

  CurrencyType _currency = CurrencyType::Energy;
  int _price = 0;

  HEXFOLD_DERIVED_FIELDS(PriceButtonView, DimmingButtonView, _priceText, _priceFormat, _priceRoot, _icons)
};

// A button for a reward that an advert pays for.
class AdRewardButtonView : public DimmingButtonView {
 public:
  bool IsAvailable() const { return _isAvailable; }
  void SetAvailable(bool value);
  void SetLabel(std::string text);

 protected:
  void OnCreated() override;

 private:
  bool _availableByDefault = false;
  bool _hideWhenUnavailable = false;
  Ref<Node> _unavailableRoot;
  Ref<Label> _label;

  bool _isAvailable = false;

  HEXFOLD_DERIVED_FIELDS(AdRewardButtonView, DimmingButtonView, _availableByDefault, _hideWhenUnavailable,
                         _unavailableRoot, _label)
};

}  // namespace hexfold::ui
