#pragma once

#include <string>
#include <vector>

#include "foundation/values/rewards.hpp"
#include "ui/widgets/button_views.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::ui {

struct WinWindowData final : meta::IWindowData {
  std::string_view Tag() const override { return "WinWindow"; }
  // The sum of the rewards of one kind.
  int Total(RewardKind kind) const;

  int Score = 0;
  // Already granted; the window only shows them.
  std::vector<RewardEntry> Rewards;
  bool IsSuperPrize = false;
  CurrencyType NextLevelCurrency = CurrencyType::Energy;
  int NextLevelPrice = 0;
  bool CanAffordNextLevel = true;
};

// Sends one decision on the bus. Its presenter closes it.
class WinWindow : public InputLockingWindow {
 public:
  std::string_view Id() const override { return "WinWindow"; }
  meta::WindowLayer Layer() const override { return meta::WindowLayer::Main; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;
  // Asks to go back to the main screen. Unlike other windows, this one never closes itself.
  void Close() { SendDecision(CustomEventType::WinWindowClosed); }

 protected:
  void OnCreated() override;

 private:
  void Bind(const WinWindowData& win);
  void BindReward(const Ref<Label>& label, const Ref<Node>& root, int amount) const;
  void SendDecision(CustomEventType kind);

  Ref<Button> _closeButton;
  Ref<PriceButtonView> _nextButton;
  Ref<AdRewardButtonView> _adNextButton;
  Ref<Label> _scoreText;
  Ref<Label> _coinsText;
  Ref<Label> _energyText;
  Ref<Node> _coinsRoot;
  Ref<Node> _energyRoot;
  std::string _scoreFormat = "{0}";
  std::string _rewardFormat = "+{0}";

  bool _decisionSent = false;

  HEXFOLD_FIELDS(WinWindow, _closeButton, _nextButton, _adNextButton, _scoreText, _coinsText, _energyText, _coinsRoot,
                 _energyRoot, _scoreFormat, _rewardFormat)
};

}  // namespace hexfold::ui
