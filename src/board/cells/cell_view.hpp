#pragma once

#include "engine/motion/animator.hpp"
#include "engine/scene/node.hpp"
#include "foundation/values/cell_entity.hpp"

namespace hexfold::board {

// What the views of tiles, cells and blockers share. Each sits on the root of its template.
class CellView : public Component, public ICellEntity {
 public:
  Node& Entity() const final { return GetNode(); }
  OffsetCoord Coord() const final { return _coord; }
  void SetCoord(OffsetCoord coord) final { _coord = coord; }
  std::uint64_t Id() const final { return _id; }
  void SetId(std::uint64_t id) final { _id = id; }
  Animator* GetAnimator() const final { return _animator.Get(); }

  void PlayAnimation(CellAnimation /*animation*/) override {}
  void ClearTimerFill() override {}
  void SetOpacity(float /*opacity*/) override {}
  void SetGrayscale(bool /*grayscale*/) override {}

 protected:
  Ref<Animator> _animator;

 private:
  OffsetCoord _coord;
  std::uint64_t _id = 0;

  HEXFOLD_FIELDS(CellView, _animator)
};

// An empty tile, or a tile for sale. Its node carries the collider that input hits.
class CellField final : public CellView {
 public:
  CellType Type() const override { return CellType::Simple; }

  // The part that must lie below all tiles, so that the backings merge into the board's outline. May be none.
  Node* Backing() const { return _backing.Get(); }

 private:
  Ref<Node> _backing;

  HEXFOLD_DERIVED_FIELDS(CellField, CellView, _backing)
};

}  // namespace hexfold::board
