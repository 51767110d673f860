/*
 * Checks the tiles that a round offers for coins. The fixture starts the round in its constructor,
 * so each test begins with 25 tiles and with price tags of 120 for 5,1 and 1,500 for 5,3, where
 * the later of two listings counts.
 */
#include "play/tiles/tiles_test.hpp"

namespace hexfold {
namespace {

class TilesForSale : public TilesTest {
 protected:
  TilesForSale() {
    // 2,2 is a tile already, and 5,3 is listed twice.
    PlayTrial(R"({"modificators": [{"value": {"modificators": [
        {"cells": [[5, 1], [5, 3], [2, 2], [5, 3]], "costs": [120, 7, 77, 1500]}]}}]})");
  }

  std::vector<std::string> Purchases() { return EventsAmong({"ExtraSlotPurchased", "ExtraSlotPurchaseFailed"}); }
  bool Shows(const std::string& price) { return std::ranges::count(Texts(), price) > 0; }
};

TEST_F(TilesForSale, ATapBuysOnceAndOnlyForThisRound) {
  EXPECT_TRUE(Shows("120") && Shows("1,500"));
  EXPECT_FALSE(Shows("77") || Shows("7"));

  Do("set Coins 119; tap 5 1; settle");
  EXPECT_THAT(Purchases(), testing::ElementsAre("ExtraSlotPurchaseFailed"));
  EXPECT_EQ(State()["tiles"], 25);

  Do("set Coins 300; tap 5 1");
  EXPECT_EQ(State()["tiles"], 26);
  // Asks for the same tile again while the first purchase is barely done. The balance of 300 - 120
  // = 180 shows that it was charged once.
  Bus().DispatchEvent(CustomEventType::ExtraSlotPurchaseRequest, ExtraSlotPurchaseRequestEvent{{5, 1}});
  Do("settle");
  EXPECT_THAT(Purchases(), testing::ElementsAre("ExtraSlotPurchased"));
  EXPECT_EQ(State()["coins"], 180);
  EXPECT_FALSE(Shows("120"));

  Do("play trial");
  EXPECT_EQ(State()["tiles"], 25);
  EXPECT_TRUE(Shows("120"));
}

TEST_F(TilesForSale, AMoveOrABoosterAimedAtOneGoesNowhere) {
  Do("cells 0,0=2 4,1=2; drag 4 1 5 1; settle; tap 4 1; tap 5 1; settle");
  EXPECT_EQ(State()["cells"], Json::parse(R"({"0,0": 2, "4,1": 2})"));

  Do("set RemoveOne 1; tap RemoveOne; tap 5 1; settle");
  EXPECT_EQ(State()["cells"], Json::parse(R"({"0,0": 2, "4,1": 2})"));
  EXPECT_THAT(Purchases(), testing::IsEmpty());
}

TEST_F(TilesForSale, ACellSelectedOnTheNewTileOutlastsItsPriceTag) {
  Do("cells 4,1=2 0,0=8 0,1=8 0,2=16; tap 5 1; drag 4 1 5 1; tap 5 1; wait 2");
  // This tap is a move only if the cell on 5,1 is still selected after its price tag has gone, so
  // a 2 back on 4,1 proves the selection held.
  Do("tap 4 1; settle");
  EXPECT_EQ(State()["cells"]["4,1"], 2);
}

TEST_F(TilesForSale, TheRoundsEndTakesThemAway) {
  Do("tap 5 1");
  Bus().DispatchEvent(CustomEventType::GameOver);
  // 2000 coins would cover the 1500, so the request comes to nothing because of the round's end
  // and not for want of coins.
  Do("set Coins 2000; events; wait 0.1");
  Bus().DispatchEvent(CustomEventType::ExtraSlotPurchaseRequest, ExtraSlotPurchaseRequestEvent{{5, 3}});
  EXPECT_THAT(Purchases(), testing::IsEmpty());
  EXPECT_FALSE(Shows("1,500"));
}

}  // namespace
}  // namespace hexfold
