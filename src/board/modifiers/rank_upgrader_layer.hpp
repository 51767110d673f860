#pragma once

#include <optional>

#include "board/contracts/modifier_layers.hpp"
#include "board/field/board_context.hpp"

namespace hexfold::board {

class CellRemover;
class MergeResolver;
class TileModifiers;

// Upgraders count the player's moves, double the cell that carries them, and move on to another. Their state lives on
// the cell's view, so it travels and ends with it.
class RankUpgraderLayer final : public IFieldRankUpgraderLayer {
 public:
  static constexpr CellType kHighestResult = CellType::T2048;

  RankUpgraderLayer(BoardContext& board, TileModifiers& modifiers, IFieldPromoterLayer& promoters, CellRemover& remover,
                    MergeResolver& merges)
      : _board(board), _modifiers(modifiers), _promoters(promoters), _remover(remover), _merges(merges) {}

  bool PlaceRankUpgrader(OffsetCoord coord, int activationTurns) override;
  void RemoveRankUpgrader(OffsetCoord coord) override;
  bool HasRankUpgrader(OffsetCoord coord) const override;
  int ActiveRankUpgraderCount() const override;
  std::vector<OffsetCoord> GetOccupiedCoordsWithoutRankUpgrader() const override;
  void RegisterPendingRankUpgrader(OffsetCoord coord, int activationTurns) override;
  std::vector<RankUpgraderActivatedEvent> TickRankUpgraders() override;
  void CheckRankUpgraderCells(const std::vector<OffsetCoord>& coords) override;

 private:
  std::optional<RankUpgraderActivatedEvent> Upgrade(OffsetCoord coord);
  void MoveOn(OffsetCoord from, int activationTurns);

  BoardContext& _board;
  TileModifiers& _modifiers;
  IFieldPromoterLayer& _promoters;
  CellRemover& _remover;
  MergeResolver& _merges;
};

}  // namespace hexfold::board
