/*
 * Declares the shop window and the row it repeats for each product. Both receive their services
 * through Construct and keep plain pointers to them, so the services have to outlive the
 * components. The window owns the purchase logic: a row gets only texts, a picture and a callback,
 * and never calls the bank itself.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/scene/services.hpp"
#include "engine/scene/template.hpp"
#include "foundation/settings/localization_service.hpp"
#include "meta/economy/currency_service.hpp"
#include "meta/store/bank_service.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::ui {

// One product of the shop.
class BankItemView : public Component {
 public:
  void Construct(ILocalizationService& localization) { _localization = &localization; }

  // Construct has to come first, because the title is looked up here. Without a buy button, onBuy
  // is dropped.
  void Setup(const meta::BankProductConfig& product, std::string price, std::function<void()> onBuy);
  void RefreshBadge(meta::BankProductBadge badge);
  void SetInteractable(bool value);

 private:
  // The icon, the buy button and the badge's root may be unset: Setup and RefreshBadge test them
  // before use.
  Ref<Image> _icon;
  Ref<Label> _titleText;
  Ref<Label> _amountText;
  Ref<Label> _priceText;
  Ref<Button> _buyButton;
  Ref<Node> _badgeRoot;
  Ref<Label> _badgeText;

  ILocalizationService* _localization = nullptr;

  HEXFOLD_FIELDS(BankItemView, _icon, _titleText, _amountText, _priceText, _buyButton, _badgeRoot, _badgeText)
};

// The shop. It allows one purchase at a time, and stays open after it.
class BankWindow : public BaseWindow {
 public:
  void Construct(meta::IBankService& bank, meta::ICurrencyService& currency, const Services& services);

  std::string_view Id() const override { return "Bank"; }
  meta::WindowLayer Layer() const override { return meta::WindowLayer::Overlay; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;
  Task<> HideAsync(WindowAnimation animation) override;

  // Asks only for the container and a row template with a BankItemView, the parts that BuildItems
  // uses without a check.
  void Validate(const ContentValue& source) const;

 protected:
  void OnCreated() override;

 private:
  void BuildItems();
  void RefreshBalance();
  void SetPurchaseInProgress(bool value);
  void OnBuyClicked(const meta::BankProduct& product);
  void OnPurchaseSuccess(const meta::BankProduct& product);
  void OnPurchaseFailed(const meta::BankProduct& product, const std::string& reason);

  Ref<Node> _itemsContainer;
  TemplatePtr _itemTemplate;
  Ref<Button> _closeButton;
  Ref<Label> _balanceText;

  meta::IBankService* _bank = nullptr;
  const meta::ICurrencyService* _currency = nullptr;
  // Kept past Construct because rows are created later, and each is injected from it.
  const Services* _services = nullptr;
  std::vector<Ref<BankItemView>> _items;
  // True from an accepted click until the bank reports success or failure.
  bool _purchaseInProgress = false;

  HEXFOLD_FIELDS(BankWindow, _itemsContainer, _itemTemplate, _closeButton, _balanceText)
};

}  // namespace hexfold::ui
