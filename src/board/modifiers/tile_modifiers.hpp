#pragma once

#include <vector>

#include "board/field/board_context.hpp"

namespace hexfold::board {

class MultiplierLayer;
class PromoterLayer;
class RankUpgraderLayer;

// The rules that multipliers, promoters and rank upgraders share.
class TileModifiers {
 public:
  TileModifiers(BoardContext& board, MultiplierLayer& multipliers, PromoterLayer& promoters,
                RankUpgraderLayer& rankUpgraders)
      : _board(board), _multipliers(multipliers), _promoters(promoters), _rankUpgraders(rankUpgraders) {}

  bool HasAnyModifier(OffsetCoord coord) const;
  // The cells that may take a promoter or an upgrader. Two of those are never placed side by side.
  std::vector<OffsetCoord> CandidateCoords() const;

  // Makes the badges of the cell on a tile show that tile. For every cell that arrives somewhere.
  void RefreshOverlays(OffsetCoord coord);
  // Removes a tile's promoter and its cell's upgrader.
  void DestroyModifierVisual(OffsetCoord coord);

  // Keeps a modifier for the next cell that is placed on a tile. The first reservation of a tile counts.
  void Reserve(OffsetCoord coord, CellModifierType kind, int activationTurns = 0);
  bool IsReserved(OffsetCoord coord) const { return _pendingModifiers.Contains(coord); }
  std::vector<OffsetCoord> ReservedCoords() const { return _pendingModifiers.Keys(); }
  // A refused placement loses the reservation.
  void TryApplyPendingModifier(OffsetCoord coord);

  void Reset() { _pendingModifiers.Clear(); }

 private:
  struct Reservation {
    CellModifierType Kind = CellModifierType::None;
    int ActivationTurns = 0;
  };

  BoardContext& _board;
  MultiplierLayer& _multipliers;
  PromoterLayer& _promoters;
  RankUpgraderLayer& _rankUpgraders;
  OrderedMap<OffsetCoord, Reservation> _pendingModifiers;
};

}  // namespace hexfold::board
