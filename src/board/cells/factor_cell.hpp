/*
 * Defines what the board sees of a multiplier tile, and the component that provides it. The type
 * is authored in the template, where the factory reads it to index the prototype, while the
 * coordinate and id are set on each copy at run time.
 */
#pragma once

#include <cstdint>

#include "engine/scene/node.hpp"
#include "foundation/values/cell_types.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::board {

// The view of a multiplier tile.
class IFactorEntity {
 public:
  virtual ~IFactorEntity() = default;

  virtual Node& Entity() const = 0;
  virtual FactorType Type() const = 0;
  virtual OffsetCoord Coord() const = 0;
  virtual void SetCoord(OffsetCoord coord) = 0;
  virtual std::uint64_t Id() const = 0;
  virtual void SetId(std::uint64_t id) = 0;
};

class FactorCell final : public Component, public IFactorEntity {
 public:
  Node& Entity() const override { return GetNode(); }
  FactorType Type() const override { return _type; }
  OffsetCoord Coord() const override { return _coord; }
  void SetCoord(OffsetCoord coord) override { _coord = coord; }
  std::uint64_t Id() const override { return _id; }
  void SetId(std::uint64_t id) override { _id = id; }

 private:
  FactorType _type = FactorType::None;
  OffsetCoord _coord;
  // Stays 0 until `SetId`, which the factory skips for a type equal to its zero value.
  std::uint64_t _id = 0;

  HEXFOLD_FIELDS(FactorCell, _type)
};

}  // namespace hexfold::board
