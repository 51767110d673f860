/*
 * Plays a blocker's crash and hides the blocker when the clip reports its end, then lets listeners
 * know. `ResetState` undoes both the hiding and the clip's changes to the pieces.
 */
#include "board/cells/blocker_cell.hpp"

namespace hexfold::board {

void CellAnimationHandler::OnCreated() {
  for (const Ref<Node>& piece : _pieces) {
    if (piece) _authoredPoses.push_back({piece, piece->AnchoredPosition(), piece->Rotation(), piece->Scale()});
  }
}

void CellAnimationHandler::OnClipEvent(std::string_view name) {
  if (name == "OnComplete") OnComplete();
}

void CellAnimationHandler::OnComplete() {
  // Hidden before the signal, so listeners that call `ResetState` are not overruled afterwards.
  Hide();
  OnAnimationComplete.Raise();
}

void CellAnimationHandler::Hide() {
  if (_canvasGroup) {
    _canvasGroup->Alpha = 0;
  } else {
    GetNode().SetActive(false);
  }
}

void CellAnimationHandler::ResetState() {
  if (_canvasGroup) _canvasGroup->Alpha = 1;
  GetNode().SetActive(true);
  for (const auto& [piece, position, rotation, scale] : _authoredPoses) {
    // A piece may have been destroyed since its pose was recorded.
    if (!piece) continue;
    piece->SetAnchoredPosition(position);
    piece->SetRotation(rotation);
    piece->SetScale(scale);
  }
}

void BlockerCell::PlayAnimation(CellAnimation animation) {
  if (animation == CellAnimation::Destroy && _animator) _animator->SetTrigger("Crash");
}

}  // namespace hexfold::board
