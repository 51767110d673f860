#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/cells/cell_view.hpp"
#include "board/cells/hex_fill_controller.hpp"
#include "engine/graphics/image.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::board {

// A numbered cell. Tweens own its root, so its clips animate a child.
class TileView final : public CellView {
 public:
  // The view behind a handle, when it is a numbered cell.
  static TileView* Of(ICellEntity* cell) { return dynamic_cast<TileView*>(cell); }

  CellType Type() const override { return _type; }
  // A repeated select or deselect plays once, and nothing plays after `Destroy`.
  void PlayAnimation(CellAnimation animation) override;
  // Whether it plays its destruction.
  bool IsHiding() const { return _stateAnimation == CellAnimation::Destroy; }
  void SetOpacity(float opacity) override;
  void SetGrayscale(bool grayscale) override;

  // One motion at a time moves the root, and one scales it. Each of these ends the previous one, and gives the token
  // to bind the new one to. The token is also cancelled when the view goes.
  const CancellationToken& BeginMoving() { return _moving.Renew(); }
  const CancellationToken& BeginScaling() { return _scaling.Renew(); }
  // Puts the view somewhere at once, ending its motion.
  void PlaceAt(Vec2 position);

  // The badges of the tile that the cell stands on. Each replaces the one before; none removes it.
  void SetFactorOverlay(Node* overlay) { Hang(_factorOverlay, overlay); }
  void SetPromoterOverlay(Node* overlay) { Hang(_promoterOverlay, overlay); }

  // The first of the cell's badges, if any.
  Node* GetChildModifierVisual() const;

  // An upgrader exists only through its visual.
  bool HasRankUpgrader() const { return static_cast<bool>(_rankUpgraderVisual); }
  void SetRankUpgrader(Node* visual, int activationTurns);
  void RemoveRankUpgrader();
  int RankUpgraderTurns() const { return _rankUpgraderTurns; }
  // Counts a move. Returns whether the upgrader's turn has come, and then counts from 0 again.
  bool TickRankUpgrader();

  void SetTimerFill(float fill01);
  void ClearTimerFill() override;

 protected:
  void OnCreated() override;

 private:
  void ShowTimer(bool isShown);
  void Hang(Ref<Node>& slot, Node* visual);

  CellType _type = CellType::T1;
  Ref<Node> _modifierContainer;
  Ref<HexFillController> _circleFill;
  // The groove that the ring runs in.
  Ref<Node> _circleTrack;
  std::shared_ptr<Material> _grayscaleMaterial;
  Ref<CanvasGroup> _canvasGroup;

  std::vector<std::pair<Ref<Image>, std::shared_ptr<Material>>> _originalMaterials;
  bool _grayscaleActive = false;
  std::optional<CellAnimation> _stateAnimation;
  CancellationSource _moving;
  CancellationSource _scaling;
  Ref<Node> _factorOverlay;
  Ref<Node> _promoterOverlay;
  Ref<Node> _rankUpgraderVisual;
  int _rankUpgraderTurns = 0;
  int _rankUpgraderCounter = 0;

  HEXFOLD_DERIVED_FIELDS(TileView, CellView, _type, _modifierContainer, _circleFill, _circleTrack, _grayscaleMaterial,
                         _canvasGroup)
};

}  // namespace hexfold::board
