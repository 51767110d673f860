#pragma once

#include <cstdint>

#include "foundation/values/cell_types.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::inline engine {
class Animator;
class Node;
}  // namespace hexfold::inline engine

namespace hexfold::inline foundation {

// The view of a tile, a numbered cell or a blocker. It is a component; hold it by `Ref`.
class ICellEntity {
 public:
  virtual ~ICellEntity() = default;

  virtual Node& Entity() const = 0;
  virtual CellType Type() const = 0;
  virtual OffsetCoord Coord() const = 0;
  virtual void SetCoord(OffsetCoord coord) = 0;
  // 0 means none.
  virtual std::uint64_t Id() const = 0;
  virtual void SetId(std::uint64_t id) = 0;

  // May be none.
  virtual Animator* GetAnimator() const = 0;
  virtual void PlayAnimation(CellAnimation animation) = 0;
  virtual void ClearTimerFill() = 0;
  virtual void SetOpacity(float opacity) = 0;
  virtual void SetGrayscale(bool grayscale) = 0;
};

}  // namespace hexfold::inline foundation
