#pragma once

#include <vector>

#include "board/cells/cell_view.hpp"
#include "engine/objects/signal.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::board {

// Hears the end of a blocker's crash clip, which raises the event "OnComplete".
class CellAnimationHandler final : public Component, public IClipEventReceiver {
 public:
  void OnComplete();
  void Hide();
  // Shows the blocker again, with its pieces where they were authored.
  void ResetState();

  Signal<> OnAnimationComplete;

 protected:
  void OnCreated() override;

 private:
  struct PiecePose {
    Ref<Node> Piece;
    Vec2 Position;
    float Rotation;
    Vec2 Scale;
  };

  void OnClipEvent(std::string_view name) override;

  Ref<CanvasGroup> _canvasGroup;
  std::vector<Ref<Node>> _pieces;

  std::vector<PiecePose> _authoredPoses;

  HEXFOLD_FIELDS(CellAnimationHandler, _canvasGroup, _pieces)
};

class BlockerCell final : public CellView {
 public:
  CellType Type() const override { return CellType::Blocker; }
  void PlayAnimation(CellAnimation animation) override;

 private:
  HEXFOLD_DERIVED_FIELDS(BlockerCell, CellView)
};

}  // namespace hexfold::board
