#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/store/bank_config.hpp"

namespace hexfold::meta {

BOOST_DEFINE_ENUM_CLASS(OfferTrigger, FirstLaunch, AfterLevel, OnGameOver, OnLevelComplete, NoEnergy, Daily)

struct CurrencyReward {
  CurrencyType Type = CurrencyType::Coins;
  int Amount = 0;

  HEXFOLD_FIELDS(CurrencyReward, Type, Amount)
};

struct OfferConfig : Asset {
  // Part of the offer's save keys. An offer without an id keeps no state.
  std::string OfferId;
  BankProduct Product;
  OfferTrigger Trigger = OfferTrigger::FirstLaunch;
  // The level, for `AfterLevel`.
  int TriggerValue = 0;
  // For these three, 0 or less means no limit.
  float DurationSeconds = 600;
  int CooldownSeconds = 86400;
  int MaxPurchases = 1;
  std::shared_ptr<Sprite> Background;
  // Keys of the string table, or plain text.
  std::string BadgeText = "BEST DEAL";
  std::string Description;
  // Credited on top of the product.
  std::vector<CurrencyReward> BonusRewards;

  void Validate(const ContentValue& source) const {
    source.Require(OfferId.find_first_of(".[,") == std::string::npos, "offerId", "an id without '.', '[' or ','");
  }

  HEXFOLD_FIELDS(OfferConfig, OfferId, Product, Trigger, TriggerValue, DurationSeconds, CooldownSeconds, MaxPurchases,
                 Background, BadgeText, Description, BonusRewards)
};

using Offer = std::shared_ptr<const OfferConfig>;

struct OffersConfig : Asset {
  // Of the offers that share a trigger, the first available one wins.
  std::vector<Offer> Offers;

  HEXFOLD_FIELDS(OffersConfig, Offers)
};

}  // namespace hexfold::meta
