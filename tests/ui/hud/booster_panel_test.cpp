/*
 * Tests a panel with two booster buttons and a selection hint against a fake back end. A test sets
 * the back end's fields or dispatches game events, runs frames where the effect is not immediate,
 * and then looks at which child nodes show. Taps and sounds are appended to one string, `Calls`,
 * so comparing it whole also proves that nothing else was called.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "ui/hud/boosters/booster_button.hpp"
#include "ui/hud/hud_test.hpp"

namespace hexfold::ui {
namespace {

using meta::GameAudioEvent;

// All that a button talks to. It notes what the button did.
struct BoosterBackEnd : mechanics::IBoosterExecutor, meta::IBoosterInventory, meta::IAudioService {
  bool CanUse(BoosterType /*type*/) const override { return IsUsable; }
  Task<> TapAsync(BoosterType type) override {
    // Notes are joined without a separator, so two taps read "tap Undotap RemoveOne".
    Calls += "tap " + ToString(type);
    return CompletedTask();
  }
  Task<> UseBoosterAsync(BoosterType type) override {
    Calls += "use " + ToString(type);
    return CompletedTask();
  }
  void Cancel() override { Calls += "cancel"; }

  void Initialize() override {}
  // The same count and cost hold for each type, so both buttons show the same badges.
  int GetCount(BoosterType /*type*/) const override { return Count; }
  int GetCoinCost(BoosterType /*type*/) const override { return Cost; }
  void Add(BoosterType /*type*/, int /*amount*/) override {}
  void Set(BoosterType /*type*/, int /*count*/) override {}
  bool TrySpend(BoosterType /*type*/) override { return false; }

  // Sounds share the string with taps. A button that played a sound of its own on a tap would
  // break the tap tests.
  void PlaySound(GameAudioEvent event, float /*volumeScale*/) override { Calls += ToString(event); }
  void SetSoundVolume(float /*volume*/) override {}
  void SetMusicVolume(float /*volume*/) override {}
  void MuteAll(bool /*mute*/) override {}

  bool IsUsable = true;
  int Count = 1;
  int Cost = 0;
  std::string Calls;
};

// The balance stays at 50, so the case priced at 50 costs exactly what the player holds.
struct FiftyCoins : meta::ICurrencyService {
  int Get(CurrencyType /*type*/) const override { return 50; }
  void Add(CurrencyType /*type*/, int /*amount*/) override {}
  bool TrySpend(CurrencyType /*type*/, int /*amount*/) override { return false; }
};

// A string table that has no texts, and so gives back each key.
struct NoTexts : ILocalizationService {
 protected:
  // Since the key comes back, a test can check which text was asked for without depending on any
  // wording.
  std::string Translate(std::string_view key, std::span<const FormatArg> /*args*/) const override {
    return std::string(key);
  }
};

class BoosterPanelTest : public HudTest {
 protected:
  BoosterPanelTest()
      : HudTest({{"booster.json", R"({"Button": {}, "BoosterButton": {"lockedOverlay": ["lit"]}, "children": {
            "lit": {}, "PromptHand": {}, "tooltipPanel": {}, "moreInfo": {"Button": {}},
            "countObject": {"children": {"countLabel": {"Label": {}}}},
            "priceObject": {"children": {"priceLabel": {"Label": {}}}}}})"}}) {
    // The panel is spawned already, as a member, but it is injected only after all the services
    // are registered. One object serves three of the interfaces, which is how taps and sounds end
    // up in one string.
    _services.Add<mechanics::IBoosterExecutor>(_backEnd);
    _services.Add<meta::IBoosterInventory>(_backEnd);
    _services.Add<meta::IAudioService>(_backEnd);
    _services.Add<meta::ICurrencyService>(_coins);
    _services.Add<ILocalizationService>(_texts);
    _services.Inject(_panel);
  }

  // Tells a hidden badge from a shown one whose label is empty.
  static std::string Badge(const Node& button, const std::string& name) {
    return IsShown(button, name + "Object") ? TextOf(button, name + "Label") : "hidden";
  }

  BoosterBackEnd _backEnd;
  FiftyCoins _coins;
  NoTexts _texts;
  // The children extend the "booster" template, which the base constructor was given, so it can be
  // found by the time this member is set.
  Node& _panel = Spawn(R"({"CanvasGroup": {}, "BoostersPanel": {}, "children": {
      "undo": {"extends": "booster", "BoosterButton": {"type": "Undo"}},
      "remove": {"extends": "booster", "BoosterButton": {"type": "RemoveOne"}},
      "hint": {"BoosterSelectionHint": {}, "children": {"hintText": {"Label": {}}}}}})");
  // These look into the panel, so they must be declared after it.
  Node& _undo = *_panel.FindChild("undo");
  Node& _remove = *_panel.FindChild("remove");
};

// A tap goes to the executor, whatever the button shows: it judges the tap in its turn.
TEST_F(BoosterPanelTest, ShowsCountOrPriceAndPassesEveryTapOn) {
  // A count hides the price, even one of 75. With none left the price shows, and with no price
  // either, both badges hide.
  const struct {
    int Count, Cost;
    bool IsUsable;
    const char *CountBadge, *PriceBadge;
  } kCases[] = {
      {2, 75, true, "2", "hidden"},
      {0, 50, true, "hidden", "50"},
      {0, 0, false, "hidden", "hidden"},
  };
  for (const auto& test : kCases) {
    _backEnd.Count = test.Count;
    _backEnd.Cost = test.Cost;
    _backEnd.IsUsable = test.IsUsable;
    // Setting the fields tells nobody. The button reads them again only when this event is raised.
    _backEnd.OnChanged.Raise(BoosterType::Undo, test.Count);
    EXPECT_EQ(Badge(_undo, "count"), test.CountBadge);
    EXPECT_EQ(Badge(_undo, "price"), test.PriceBadge);
    EXPECT_EQ(IsShown(_undo, "lit"), test.IsUsable);
    Click(_undo);
    // Emptying the notes keeps the cases apart. In the last case the button is unlit, and the tap
    // must still arrive.
    EXPECT_EQ(std::exchange(_backEnd.Calls, ""), "tap Undo");
  }
}

TEST_F(BoosterPanelTest, ARefusedTapSoundsOnItsOwnButton) {
  using mechanics::BoosterRefusal;
  // Every button can hear a refusal, but only the one of that type may sound, so exactly one sound
  // is noted. The reason chooses which sound it is.
  _backEnd.Refused.Raise(BoosterType::Undo, BoosterRefusal::Unaffordable);
  EXPECT_EQ(std::exchange(_backEnd.Calls, ""), "ExtraSlotPurchaseFailed");
  _backEnd.Refused.Raise(BoosterType::RemoveOne, BoosterRefusal::Unusable);
  EXPECT_EQ(std::exchange(_backEnd.Calls, ""), "CellMoveBlocked");
  // No button in this panel has this type, so there must be silence.
  _backEnd.Refused.Raise(BoosterType::UpgradeSelected, BoosterRefusal::Unusable);
  EXPECT_EQ(_backEnd.Calls, "");
}

TEST_F(BoosterPanelTest, ColoursFollowWhatLaterListenersChange) {
  for (const auto kind : {CustomEventType::Start, CustomEventType::ChainComplete, CustomEventType::UnlockInput}) {
    // This listener subscribes after the buttons, and changes the answer once they may have heard
    // the event. A button that read `CanUse` only inside its own handler would keep the old
    // colour. Usability goes false, true, false over the three kinds, so each pass demands a
    // change.
    const auto later = _events.Subscribe(kind, [this] { _backEnd.IsUsable = !_backEnd.IsUsable; });
    _events.DispatchEvent(kind);
    RunFrames(1);
    EXPECT_EQ(IsShown(_undo, "lit"), _backEnd.IsUsable) << ToString(kind);
  }
}

TEST_F(BoosterPanelTest, DuringAChoiceOnlyItsOwnButtonIsLitAndCancels) {
  _events.DispatchEvent(CustomEventType::UnlockInput);
  _events.DispatchEvent(CustomEventType::BoosterSelectionStarted, BoosterSelectionStartedEvent{BoosterType::RemoveOne});
  // `IsUsable` is still true for both, so only the choice can have darkened the undo button.
  RunFrames(1);
  EXPECT_TRUE(IsShown(_remove, "lit"));
  EXPECT_FALSE(IsShown(_undo, "lit"));
  EXPECT_TRUE(IsShown(_panel, "hint"));
  EXPECT_EQ(TextOf(_panel, "hintText"), "booster_hint_remove_one");
  // Both leave it to the executor, which ends the choice only for its own booster.
  Click(_undo);
  Click(_remove);
  EXPECT_EQ(_backEnd.Calls, "tap Undotap RemoveOne");

  _events.DispatchEvent(CustomEventType::BoosterSelectionCancelled);
  // No frame is run here: the cancel must restore the button and hide the hint within the
  // dispatch.
  EXPECT_TRUE(IsShown(_undo, "lit"));
  EXPECT_FALSE(IsShown(_panel, "hint"));
}

TEST_F(BoosterPanelTest, OneTooltipShowsAtATimeAndEachShowRestartsItsTime) {
  Click(*_remove.FindChild("moreInfo"));
  EXPECT_TRUE(IsShown(_remove, "tooltipPanel"));
  // The second show comes 2.4 seconds after the first. Had it not restarted the time, the tooltip
  // would be gone before 4.8 seconds, when the second pass looks.
  for (int show = 0; show < 2; ++show) {
    _events.DispatchEvent(CustomEventType::HintBoosterTooltip, HintBoosterTooltipEvent{BoosterType::Undo});
    EXPECT_FALSE(IsShown(_remove, "tooltipPanel"));
    RunSeconds(2.4F);
    EXPECT_TRUE(IsShown(_undo, "tooltipPanel"));
  }
  // This makes 2.6 seconds since the last show, so the tooltip must last between 2.4 and 2.6
  // seconds.
  RunSeconds(0.2F);
  EXPECT_FALSE(IsShown(_undo, "tooltipPanel"));
}

TEST_F(BoosterPanelTest, TheHandPulsesUntilThePlayerTouches) {
  const Node& hand = *_undo.FindChild("PromptHand");
  _events.DispatchEvent(CustomEventType::HintBoosterHand, HintBoosterHandEvent{BoosterType::Undo});
  // The moment is picked so that the pulse is well into its shrunken part. A change to the pulse's
  // timing can fail the check on the scale.
  RunSeconds(0.72F);
  EXPECT_TRUE(hand.IsActive());
  EXPECT_LT(hand.Scale().x, 0.9F);
  EXPECT_FALSE(IsShown(_remove, "PromptHand"));

  _events.DispatchEvent(CustomEventType::PlayerInteracted);
  RunFrames(2);
  EXPECT_FALSE(hand.IsActive());
  // The scale must return to 1, or the next show would start from a shrunken hand.
  EXPECT_EQ(hand.Scale(), Vec2(1));
}

TEST_F(BoosterPanelTest, AMoveTakesTheHandAndTheTooltipAway) {
  _events.DispatchEvent(CustomEventType::HintBoosterHand, HintBoosterHandEvent{BoosterType::Undo});
  _events.DispatchEvent(CustomEventType::HintBoosterTooltip, HintBoosterTooltipEvent{BoosterType::Undo});
  ASSERT_TRUE(IsShown(_undo, "PromptHand") && IsShown(_undo, "tooltipPanel"));

  // A default event is enough: the panel reacts to the move itself, and at once, without a frame.
  _events.DispatchEvent(CustomEventType::MovePerformed, MovePerformedEvent{});
  EXPECT_FALSE(IsShown(_undo, "PromptHand") || IsShown(_undo, "tooltipPanel"));
}

TEST_F(BoosterPanelTest, TakesTouchesOnlyWhileARoundIsPlayed) {
  const auto& group = *_panel.Find<CanvasGroup>();
  EXPECT_FALSE(group.Interactable);
  using enum CustomEventType;
  // The kinds switch touches on and off by turns, starting from off, so no check can pass merely
  // because the state was left as it was.
  for (const auto kind : {Start, Pause, Resume, GameOver, Start, LevelComplete}) {
    _events.DispatchEvent(kind);
    EXPECT_EQ(group.Interactable, kind == Start || kind == Resume) << ToString(kind);
    EXPECT_EQ(group.BlocksTouches, group.Interactable);
  }
}

}  // namespace
}  // namespace hexfold::ui
