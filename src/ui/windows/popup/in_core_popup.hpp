#pragma once

// An information window for the middle of a round, driven wholly through the bus: `ShowInCorePopup` opens it,
// `SwapInCorePopupBlock` changes its block and `CloseInCorePopup` closes it. A tap is only reported, as
// `InCorePopupTapped`.

#include <utility>

#include "ui/windows/core/round_presenter.hpp"
#include "ui/windows/core/tap_window.hpp"
#include "ui/windows/popup/popup_blocks.hpp"

namespace hexfold::ui {

// Also the payload of `ShowInCorePopup`.
struct InCorePopupWindowData final : meta::IWindowData {
  explicit InCorePopupWindowData(InCorePopupBlock block, bool waitForTap = false)
      : Block(std::move(block)), WaitForTap(waitForTap) {}

  std::string_view Tag() const override { return "InCorePopupWindow"; }

  InCorePopupBlock Block;
  bool WaitForTap;
};

class InCorePopupWindowView : public TapWindow {
 public:
  void Construct(IEventManager& events, const InCorePopupBlockFactory& blockFactory,
                 ILocalizationService& localization);

  std::string_view Id() const override { return "InCorePopupWindowView"; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;

 protected:
  void OnTapped() override { Events().DispatchEvent(CustomEventType::InCorePopupTapped); }

 private:
  void OnSwapRequested(const InCorePopupBlock& block);
  Task<> SwapAsync(InCorePopupBlock block);
  void BuildBlock(const InCorePopupBlock& block);

  Ref<Node> _container;
  float _swapDuration = 0.18F;

  const InCorePopupBlockFactory* _blockFactory = nullptr;
  Ref<CanvasGroup> _currentBlock;
  Task<> _swap = CompletedTask();

  HEXFOLD_DERIVED_FIELDS(InCorePopupWindowView, TapWindow, _container, _swapDuration)
};

class InCorePopupWindowPresenter : public RoundPresenter {
 public:
  InCorePopupWindowPresenter(IEventManager& events, meta::IWindowManager& windows, const board::RoundLifetime& round);

 private:
  void OnShow(const InCorePopupWindowData& data);
  void OnClose() { _windows.CloseCurrentAsync().Forget(); }
};

}  // namespace hexfold::ui
