/*
 * Declares the layer that applies boosters to the board. It keeps no board state of its own: it
 * reads and changes the shared model through `BoardContext` and leaves removal, merging and
 * spawning to the parts it is given.
 */
#pragma once

#include "board/contracts/removal_layers.hpp"
#include "board/field/board_context.hpp"

namespace hexfold::board {

class CellRemover;
class CellSpawner;
class MergeResolver;
class MoveHandler;
class TileModifiers;

class BoosterLayer final : public IFieldBoosterLayer {
 public:
  // Opacity of the cells that the chosen booster cannot take; the others are drawn at 1.
  static constexpr float BoosterDimOpacity = 0.35F;

  // The random removal takes the cells below `lowPriorityRank` first.
  BoosterLayer(BoardContext& board, IGoalProgressStore& goals, TileModifiers& modifiers, IFieldBlockerLayer& blockers,
               CellRemover& remover, MergeResolver& merges, CellSpawner& spawner, MoveHandler& moves,
               CellType lowPriorityRank);

  // Both views are the model's own maps, not copies, so they change as boosters act.
  const ViewMap& FieldView() const override { return _board.Model.FieldView; }
  const ViewMap& BlockerView() const override { return _board.Model.BlockerEntities; }
  int CountBoosterTargets(BoosterType type) const override;

  void RemoveCellBooster(OffsetCoord coord) override;
  void RemoveAllOfTypeBooster(CellType type) override;
  void RemoveFiveRandomBooster() override;
  void UpgradeCellBooster(OffsetCoord coord) override;
  void RestoreSnapshot(const FieldSnapshot& snapshot) override;

  void BeginCellSelection(BoosterType type) override;
  void EndCellSelection() override;
  bool IsBoosterTarget(OffsetCoord coord, BoosterType type) const override;

 private:
  // Gives fewer than `count` when the field holds fewer cells.
  std::vector<OffsetCoord> GetRandomCoords(int count) const;
  void RemoveCells(const std::vector<OffsetCoord>& coords);
  void FinishRemoval(int count);

  // Held by reference, not owned: these must outlive the layer.
  BoardContext& _board;
  IGoalProgressStore& _goals;
  TileModifiers& _modifiers;
  IFieldBlockerLayer& _blockers;
  CellRemover& _remover;
  MergeResolver& _merges;
  CellSpawner& _spawner;
  MoveHandler& _moves;
  CellType _lowPriorityRank;
};

}  // namespace hexfold::board
