/*
 * Checks the bank and the offers together, on a store stub and a window manager that switches at
 * once. Purchases run through the stub, and their outcome credits the wallet or the energy pool.
 * Offers are activated at the start, by the game's events or by an empty pool, and their window
 * follows some frames later. The save outlives the offer service, so a second StartOffers() in a
 * test stands for a new run of the app.
 */
#include "meta/store/offer_service.hpp"
#include "meta/support/economy_test.hpp"

namespace hexfold::meta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FakeWindows final : public IWindowManager {
 public:
  Task<> PreloadAsync() override { return CompletedTask(); }
  Task<> ShowAsync(ShowWindowRequest request) override {
    // The new key is in place before the closing is raised, so a listener that shows a window in
    // reply is not overwritten here. The queue mode is ignored.
    const std::string displaced = std::exchange(_current, request.AssetKey);
    if (!displaced.empty()) OnWindowClosed.Raise(displaced);
    return CompletedTask();
  }
  Task<> CloseCurrentAsync() override { return ShowAsync({"", WindowQueueMode::Replace, nullptr}); }
  std::string CurrentKey() const override { return _current; }
  bool IsInTransition() const override { return false; }

 private:
  std::string _current;
};

class StoreTest : public EconomyTest {
 protected:
  StoreTest() { _energy.Initialize(); }

  void StartOffers(std::string_view offers) {
    // The old service goes before the config it was built on is overwritten; emplace() below would
    // destroy it only afterwards.
    _offers.reset();
    _offersConfig = FromJson<OffersConfig>(Format(R"({{"offers": [{0}]}})", offers));
    _offers.emplace(_offersConfig, _bank, _currency, _energy, _events, _save, _windows).Initialize();
  }

  // The offer that the event activates, which is then dismissed.
  std::string OfferAfter(CustomEventType event) {
    _events.DispatchEvent(event);
    const Offer offer = _offers->CurrentOffer();
    _offers->Dismiss();
    return offer ? offer->OfferId : "none";
  }

  std::string WindowSoon() {
    RunFrames(3);
    return _windows.CurrentKey();
  }

  BankConfig _bankConfig = FromJson<BankConfig>(R"({"products": [
      {"productId": "coins", "amount": 1000, "fallbackPrice": "$2"},
      {"productId": "energy", "currencyType": "Energy", "amount": 7}]})");
  const BankProduct _coinPack = _bankConfig.Products[0];
  IAPServiceStub _store;
  BankService _bank{_bankConfig, _store, _currency, _energy};
  FakeWindows _windows;
  OffersConfig _offersConfig;
  std::optional<OfferService> _offers;
};

TEST_F(StoreTest, APackIsCreditedOnceAndEnergyGoesToThePool) {
  _bank.Purchase(_coinPack);
  // The purchase is already closed, so a repeated completion must credit nothing and the coins
  // stay at 1000.
  _store.OnPurchaseCompleted.Raise({"coins", "repeated"});
  _bank.Purchase(_bankConfig.Products[1]);

  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(_energy.Current(), 107);
  EXPECT_EQ(_currency.Get(CurrencyType::Energy), 0);
}

TEST_F(StoreTest, OnePurchaseIsPendingUntilItsOwnOutcome) {
  std::vector<std::string> reasons;
  _bank.OnPurchaseFailed.Add(&_store, [&](const BankProduct&, const std::string& why) { reasons.push_back(why); });
  _store.SimulatedDelay = 0.5F;

  for (const auto result : {StubPurchaseResult::Fail, StubPurchaseResult::UserCancelled, StubPurchaseResult::Success}) {
    _store.NextResult = result;
    _bank.Purchase(_coinPack);
    _bank.Purchase(_coinPack);
    // The second purchase was refused with a warning, and the completion of another product
    // neither credits coins nor closes the first. Its outcome comes after the stub's 0.5 s.
    _store.OnPurchaseCompleted.Raise({"energy", "of another product"});
    EXPECT_EQ(Coins(), 0);
    RunSeconds(1);
  }

  EXPECT_THAT(reasons, ElementsAre("PaymentDeclined: Stub forced failure", "UserCancelled: Stub user cancel"));
  EXPECT_EQ(_log.TakeWarnings("already in progress"), 3);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(StoreTest, TheStoresPriceHoldsWhereItHasOne) {
  _store.RegisterPrice("coins", "80 ₴");
  // A registered price counts only once the store is initialized. Until then the product's
  // fallback holds, and a product without either gets $0.99.
  EXPECT_EQ(_bank.GetPriceString(*_coinPack), "$2");
  _store.InitializeAsync().Result();
  EXPECT_EQ(_bank.GetPriceString(*_coinPack), "80 ₴");
  EXPECT_EQ(_bank.GetPriceString(FromJson<BankProductConfig>(R"({"productId": "only in an offer"})")), "$0.99");
}

TEST_F(StoreTest, CooldownsCountFromTheActivationAndOutlastTheRun) {
  constexpr auto kOffers = R"({"offerId": "a", "trigger": "OnGameOver", "cooldownSeconds": 100},
                              {"offerId": "b", "trigger": "OnGameOver", "cooldownSeconds": 500})";
  StartOffers(kOffers);
  EXPECT_EQ(OfferAfter(CustomEventType::LevelComplete), "none");
  EXPECT_EQ(OfferAfter(CustomEventType::GameOver), "a");
  EXPECT_EQ(OfferAfter(CustomEventType::GameOver), "b");

  // The offers are rebuilt on the same save, with no time gone since both were activated. At 99 s
  // neither is free; at 100 s "a" is, while "b" has 400 s to go.
  StartOffers(kOffers);
  PassSeconds(99);
  EXPECT_EQ(OfferAfter(CustomEventType::GameOver), "none");
  PassSeconds(1);
  EXPECT_EQ(OfferAfter(CustomEventType::GameOver), "a");
}

TEST_F(StoreTest, AnOfferCreditsItsProductAndBonusesUntilItIsBoughtOut) {
  StartOffers(R"({"offerId": "a", "trigger": "NoEnergy", "cooldownSeconds": 0, "maxPurchases": 2,
                  "product": {"productId": "deal", "amount": 300},
                  "bonusRewards": [{"type": "Energy", "amount": 4}, {"type": "LuckyTicket", "amount": 1},
                                   {"type": "Coins", "amount": -50}]})");
  // Of the 100 units in a new pool one is left, and NoEnergy means none at all.
  _energy.TrySpend(99);
  EXPECT_FALSE(_offers->CurrentOffer());

  for (int purchase = 0; purchase < 2; ++purchase) {
    _energy.TrySpend(_energy.Current());
    _bank.Purchase(_coinPack);
    ASSERT_TRUE(_offers->CurrentOffer());
    _offers->PurchaseCurrent();
    EXPECT_EQ(_energy.Current(), 4);
  }
  _energy.TrySpend(4);
  _offers->PurchaseCurrent();

  EXPECT_EQ(_log.TakeWarnings("no active offer"), 1);
  // Each pass brings 1000 from the coin pack, which leaves the offer open, and 300 from the deal,
  // while the reward of −50 is passed over: 2 × 1300 = 2600.
  EXPECT_EQ(Coins(), 2600);
  EXPECT_EQ(_currency.Get(CurrencyType::LuckyTicket), 2);
  EXPECT_EQ(_save.GetValue<int>("offer_a_count"), 2);
}

TEST_F(StoreTest, TheFirstLaunchIsTriedOnceAndOnlyATickEndsAnOffer) {
  constexpr auto kOffers = R"({"offerId": "a", "durationSeconds": 60.9, "cooldownSeconds": 0})";
  StartOffers(kOffers);
  PassSeconds(59);
  _offers->Tick();
  // 59 of the 60.9 s are gone, and the 1.9 left count as 1. At 89 s the rest is 0 rather than
  // negative, yet the offer stays current until Tick().
  EXPECT_EQ(_offers->SecondsRemaining(), 1);
  PassSeconds(30);
  EXPECT_EQ(_offers->SecondsRemaining(), 0);
  EXPECT_TRUE(_offers->CurrentOffer());
  _offers->Tick();
  EXPECT_FALSE(_offers->CurrentOffer());

  // The cooldown is 0, so what keeps the offer away is that the first launch has been used up.
  StartOffers(kOffers);
  EXPECT_FALSE(_offers->CurrentOffer());
}

TEST_F(StoreTest, TheWindowWaitsForAFreeMainScreenAndComesBackWhenDisplaced) {
  const auto show = [this](WindowType type) { _windows.ShowAsync({type, WindowQueueMode::Replace}).Forget(); };
  StartOffers(R"({"offerId": "a"})");
  EXPECT_EQ(WindowSoon(), "");

  // From one round straight into the next.
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Main);
  // No frame runs between the two events, so the main screen must not be taken for free.
  _events.DispatchEvent(CustomEventType::HideHUD, HUDState::Main);
  EXPECT_EQ(WindowSoon(), "");

  show(WindowType::Win);
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Main);
  EXPECT_EQ(WindowSoon(), "Win");
  _windows.CloseCurrentAsync().Forget();
  EXPECT_EQ(WindowSoon(), "Offer");

  show(WindowType::Settings);
  EXPECT_EQ(WindowSoon(), "Settings");
  _windows.CloseCurrentAsync().Forget();
  EXPECT_EQ(WindowSoon(), "Offer");

  _offers->Dismiss();
  _windows.CloseCurrentAsync().Forget();
  EXPECT_EQ(WindowSoon(), "");
}

TEST_F(StoreTest, AnOfferIdMustBeFitForASaveKey) {
  // The id becomes part of save keys such as offer_a_count. An id with one of these signs is
  // refused while the config is read, with an error that names the field.
  for (const char* id : {"a.b", "a[0]", "a,b"}) {
    EXPECT_THAT([&] { FromJson<OfferConfig>(Format(R"({{"offerId": "{0}"}})", id)); },
                ThrowsMessage<ContentError>(HasSubstr("offerId")));
  }
}

}  // namespace
}  // namespace hexfold::meta
