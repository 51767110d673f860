/*
 * Describes what the shop sells: products that each give an amount of one currency, and the list
 * that puts them in order. Both types check their content through `Validate`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"
#include "engine/render/sprite.hpp"
#include "foundation/values/currency.hpp"

namespace hexfold::meta {

BOOST_DEFINE_ENUM_CLASS(BankProductBadge, None, Popular, BestValue)

struct BankProductConfig : Asset {
  std::string ProductId;
  // A key of the string table.
  std::string Title;
  // Qualified because the field has the same name as its type, and would hide it inside the
  // struct.
  hexfold::CurrencyType CurrencyType = hexfold::CurrencyType::Coins;
  int Amount = 0;
  // Shown while the store has no price of its own.
  std::string FallbackPrice = "$0.99";
  std::shared_ptr<Sprite> Icon;
  BankProductBadge Badge = BankProductBadge::None;

  // Zero passes. A negative amount would be credited as it stands when the product is bought.
  void Validate(const ContentValue& source) const { source.Require(Amount >= 0, "amount", "0 or more"); }

  HEXFOLD_FIELDS(BankProductConfig, ProductId, Title, CurrencyType, Amount, FallbackPrice, Icon, Badge)
};

using BankProduct = std::shared_ptr<const BankProductConfig>;

struct BankConfig : Asset {
  // In the shop's order.
  std::vector<BankProduct> Products;

  void Validate(const ContentValue& source) const {
    // `BankService` reads the entries without a null check when it registers prices, so an empty
    // one has to be stopped here.
    for (const BankProduct& product : Products) source.Require(product != nullptr, "products", "no empty entry");
  }

  HEXFOLD_FIELDS(BankConfig, Products)
};

}  // namespace hexfold::meta
