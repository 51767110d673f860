#include "ui/hud/roots/hud_controller.hpp"

#include "foundation/scopes/injection.hpp"

namespace hexfold::ui {

// The node stays active until its first hide, so that the counters below start, and listen before the first round.
void HUDController::OnCreated() {
  if (!FindCanvasGroup()) return;
  _canvasGroup->Alpha = 0;
  _canvasGroup->Interactable = false;
  _canvasGroup->BlocksTouches = false;
}

void HUDController::OnStarted() { InjectFromApplication(GetNode()); }

void HUDController::Construct(IEventManager& events) {
  if (!FindCanvasGroup()) return;
  events.AddEventListeners(CustomEventType::HideHUD, this, &HUDController::Hide);
  events.AddEventListeners(CustomEventType::ShowHUD, this, &HUDController::Show);
}

bool HUDController::FindCanvasGroup() {
  _canvasGroup = GetNode().Find<CanvasGroup>();
  if (!_canvasGroup) Log::Error("HUDController must have CanvasGroup component");
  return static_cast<bool>(_canvasGroup);
}

void HUDController::Show(HUDState state) {
  if (state != _state) return;
  _motion.Cancel();
  GetNode().SetActive(true);
  _canvasGroup->Alpha = 0;
  _canvasGroup->Interactable = true;
  _canvasGroup->BlocksTouches = true;
  _motion = FadeTo(1).Play();
}

void HUDController::Hide(HUDState state) {
  if (state != _state) return;
  _motion.Cancel();
  // At once, or a double tap on Play would start two rounds.
  _canvasGroup->Interactable = false;
  const auto finish = [this] {
    _canvasGroup->BlocksTouches = false;
    GetNode().SetActive(false);
  };
  _motion = FadeTo(0).OnComplete(finish).Play();
}

Tween HUDController::FadeTo(float alpha) {
  return Tween::Value(_canvasGroup->Alpha, alpha, _duration, [this](float value) { _canvasGroup->Alpha = value; })
      .WithEase(Ease::OutCubic)
      .BoundTo(*this);
}

}  // namespace hexfold::ui
