/*
 * Shows the score and rewards of a win and turns the first press into a single event on the bus.
 * `ShowAsync` binds the data before the base class shows the window. All three buttons end in
 * `SendDecision`, which disables them and leaves the window up for its presenter to close.
 */
#include "ui/windows/outcome/win_window.hpp"

#include <utility>

#include "engine/base/log.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

// Adds up entries of the same kind: coins of 30 and 20 beside energy of 5 give 50 for coins. A sum
// too large for `int` stays at the limit instead of overflowing, and no match gives 0.
int WinWindowData::Total(RewardKind kind) const {
  int total = 0;
  for (const RewardEntry& reward : Rewards) {
    if (reward.Kind == kind) total = SaturatingAdd(total, reward.Amount);
  }
  return total;
}

void WinWindow::OnCreated() {
  using enum CustomEventType;
  OnClick(_closeButton, [this] { Close(); });
  if (_nextButton) WhileCurrent(_nextButton->Clicked, [this] { SendDecision(WinNextLevelRequested); });
  if (_adNextButton) WhileCurrent(_adNextButton->Clicked, [this] { SendDecision(WinNextLevelByAdRequested); });
}

Task<> WinWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  if (const auto* win = dynamic_cast<const WinWindowData*>(data.get())) {
    Bind(*win);
  } else {
    Log::Warning("[WinWindow] Не прийшла WinWindowData — нагороди й ціну показати нічим.");
  }
  return InputLockingWindow::ShowAsync(animation, std::move(data));
}

void WinWindow::Bind(const WinWindowData& win) {
  SetText(_scoreText, Format(_scoreFormat, win.Score));
  BindReward(_coinsText, _coinsRoot, win.Total(RewardKind::Coins));
  BindReward(_energyText, _energyRoot, win.Total(RewardKind::Energy));
  if (_nextButton) {
    _nextButton->SetPrice(win.NextLevelCurrency, win.NextLevelPrice);
    _nextButton->SetInteractable(true);
  } else if (!_closeButton) {
    Log::Error("[WinWindow] Жодної кнопки не призначено — вікно нічим закрити, а ввід лишиться заблокованим.");
  }
}

void WinWindow::BindReward(const Ref<Label>& label, const Ref<Node>& root, int amount) const {
  // An amount of 0 hides the whole group, so the "+0" written to its label is not seen.
  SetShown(root, amount > 0);
  SetText(label, Format(_rewardFormat, amount));
}

void WinWindow::SendDecision(CustomEventType kind) {
  // The flag is raised by the first call and is not lowered here, so a second press, even on
  // another button, sends nothing.
  if (std::exchange(_decisionSent, true)) return;
  SetInteractable(_closeButton, false);
  if (_nextButton) _nextButton->SetInteractable(false);
  if (_adNextButton) _adNextButton->SetAvailable(false);
  Events().DispatchEvent(kind);
}

}  // namespace hexfold::ui
