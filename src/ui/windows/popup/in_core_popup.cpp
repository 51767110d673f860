/*
 * Shows a popup built from one block and can replace that block while the window stays up. The
 * presenter turns a show event into a window request with its own copy of the data. The view
 * builds the block before the show and, if asked to wait for a tap, turns tapping on only after
 * it. A swap fades the old block out, builds the new one and fades it in.
 */
#include "ui/windows/popup/in_core_popup.hpp"

#include "ui/widgets/fade.hpp"

namespace hexfold::ui {

void InCorePopupWindowView::Construct(IEventManager& events, const InCorePopupBlockFactory& blockFactory,
                                      ILocalizationService& localization) {
  TapWindow::Construct(events, localization);
  _blockFactory = &blockFactory;
}

Task<> InCorePopupWindowView::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  const auto* popup = dynamic_cast<const InCorePopupWindowData*>(data.get());
  BuildBlock(popup != nullptr ? popup->Block : nullptr);
  Events().AddEventListeners(CustomEventType::SwapInCorePopupBlock, this, &InCorePopupWindowView::OnSwapRequested);

  // `data` is not moved, because `popup` points into it and is read after this wait.
  co_await TapWindow::ShowAsync(animation, data);

  if (popup == nullptr || !popup->WaitForTap) co_return;
  if (HasTapCatcher()) {
    SetTapToStartActive(true);
  } else {
    Log::Error(
        "[InCorePopupWindowView] Не призначений _tapCatcher — вікно нікому було б закрити, тому закриваю одразу.");
    OnTapped();
  }
}

void InCorePopupWindowView::OnSwapRequested(const InCorePopupBlock& block) {
  // A request that comes while a swap is running is dropped, not queued. An empty block is refused
  // too, so a swap cannot leave the popup blank on purpose.
  if (!block || !IsCurrent() || !_swap.IsDone()) return;
  _swap = SwapAsync(block);
  _swap.Forget();
}

// Takes the block by value, as the event's reference may be gone by the time the fade ends and the
// block is built.
Task<> InCorePopupWindowView::SwapAsync(InCorePopupBlock block) {
  if (_currentBlock) co_await FadeTo(*_currentBlock, 0, _swapDuration, Ease::InCubic);
  BuildBlock(block);
  if (!_currentBlock) co_return;
  // Made transparent before the next wait, so the new block does not appear at full strength ahead
  // of its fade.
  _currentBlock->Alpha = 0;
  co_await FadeTo(*_currentBlock, 1, _swapDuration, Ease::OutCubic);
}

void InCorePopupWindowView::BuildBlock(const InCorePopupBlock& block) {
  // Cleared first, so an early return below leaves no pointer to a block that is being destroyed.
  _currentBlock = nullptr;
  if (!_container) return;
  for (const auto& child : _container->Children()) child->SetActive(false);
  _container->DestroyChildren();

  const InCorePopupBlockView* view = block ? _blockFactory->Create(*block, *_container, Localization()) : nullptr;
  if (view == nullptr) return;
  _currentBlock = view->GetNode().Find<CanvasGroup>();
  // Fading needs a `CanvasGroup`, so a block that has none gets one.
  if (!_currentBlock) _currentBlock = &view->GetNode().Add<CanvasGroup>();
}

InCorePopupWindowPresenter::InCorePopupWindowPresenter(IEventManager& events, meta::IWindowManager& windows,
                                                       const board::RoundLifetime& round)
    : RoundPresenter(events, windows, round) {
  events.AddEventListeners(CustomEventType::CloseInCorePopup, this, &InCorePopupWindowPresenter::OnClose);
  events.AddEventListeners(CustomEventType::ShowInCorePopup, this, &InCorePopupWindowPresenter::OnShow);
}

void InCorePopupWindowPresenter::OnShow(const InCorePopupWindowData& data) {
  ShowForRoundAsync(meta::WindowType::InCorePopup, std::make_shared<InCorePopupWindowData>(data),
                    meta::WindowAnimationType::ScaleIn)
      .Forget();
}

}  // namespace hexfold::ui
