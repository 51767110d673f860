/*
 * Runs the look of a numbered cell: animation triggers, greying, position, badges and the timer
 * ring. The last state animation is remembered and decides which later requests still reach the
 * animator. Badges go through `Hang`, and the rank upgrader's move counter drives the ring.
 */
#include "board/cells/tile_view.hpp"

namespace hexfold::board {

void TileView::OnCreated() {
  for (Image* image : GetNode().FindAllInChildren<Image>())
    _originalMaterials.emplace_back(image, image->GetMaterial());
  ClearTimerFill();
}

void TileView::PlayAnimation(CellAnimation animation) {
  if (!_animator || _stateAnimation == CellAnimation::Destroy) return;
  switch (animation) {
    case CellAnimation::Select:
    case CellAnimation::Deselect:
      // `WrongPath` leaves the remembered state alone, so a selected cell that plays it still
      // ignores another `Select`. `PromoterSplit` replaces the state, so a `Select` after it does
      // trigger.
      if (std::exchange(_stateAnimation, animation) != animation) _animator->SetTrigger(ToString(animation));
      break;
    case CellAnimation::Destroy:
      _stateAnimation = animation;
      // Triggers still waiting in the animator are dropped, so that none of them can fire once
      // hiding has begun.
      for (const char* trigger : {"Select", "Deselect", "WrongPath", "PromoterSplit"}) _animator->ResetTrigger(trigger);
      _animator->SetTrigger("Hide");
      break;
    case CellAnimation::WrongPath:
      _animator->SetTrigger("WrongPath");
      break;
    case CellAnimation::PromoterSplit:
      _stateAnimation = animation;
      _animator->SetTrigger("PromoterSplit");
      break;
    case CellAnimation::Spawn:
      break;
  }
}

void TileView::SetOpacity(float opacity) {
  if (_canvasGroup) _canvasGroup->Alpha = opacity;
}

void TileView::SetGrayscale(bool grayscale) {
  if (std::exchange(_grayscaleActive, grayscale) == grayscale) return;
  for (const auto& [image, original] : _originalMaterials) {
    if (image) image->SetMaterial(grayscale ? _grayscaleMaterial : original);
  }
}

void TileView::PlaceAt(Vec2 position) {
  // Ending the motion first keeps a running tween from overwriting the new position.
  _moving.Renew();
  GetNode().SetPosition(position);
}

Node* TileView::GetChildModifierVisual() const {
  if (!_modifierContainer || _modifierContainer->Children().empty()) return nullptr;
  return _modifierContainer->Children().front().get();
}

void TileView::SetRankUpgrader(Node* visual, int activationTurns) {
  Hang(_rankUpgraderVisual, visual);
  _rankUpgraderTurns = activationTurns;
  _rankUpgraderCounter = 0;
  SetTimerFill(0);
}

void TileView::RemoveRankUpgrader() {
  Hang(_rankUpgraderVisual, nullptr);
  _rankUpgraderTurns = 0;
  _rankUpgraderCounter = 0;
  ClearTimerFill();
}

bool TileView::TickRankUpgrader() {
  ++_rankUpgraderCounter;
  if (_rankUpgraderTurns > 0) {
    // With 3 turns the ring shows 1/3, 2/3 and then 1. The third call returns true and resets the
    // counter, but the ring stays full until the next fill or clear.
    SetTimerFill(static_cast<float>(_rankUpgraderCounter) / static_cast<float>(_rankUpgraderTurns));
  }
  if (_rankUpgraderCounter < _rankUpgraderTurns) return false;
  _rankUpgraderCounter = 0;
  return true;
}

void TileView::SetTimerFill(float fill01) {
  ShowTimer(true);
  if (_circleFill) _circleFill->SetFill(fill01);
}

void TileView::ClearTimerFill() { ShowTimer(false); }

void TileView::ShowTimer(bool isShown) {
  if (_circleTrack) _circleTrack->SetActive(isShown);
  if (_circleFill) _circleFill->GetNode().SetActive(isShown);
}

void TileView::Hang(Ref<Node>& slot, Node* visual) {
  if (slot) slot->Destroy();
  slot = visual;
  if (visual == nullptr) return;
  // Without a container the badge hangs on the cell's root, where `GetChildModifierVisual` does
  // not look.
  visual->SetParent(_modifierContainer ? _modifierContainer.Get() : &GetNode());
  visual->SetPosition(Vec2{0});
  visual->SetScale(1);
}

}  // namespace hexfold::board
