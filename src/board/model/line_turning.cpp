/*
 * Works out where the contents of a line go when it turns by one position, without touching the
 * board. Gravity finds its lines by stepping from tile to tile, while TurnRing works on ring
 * indices.
 */
#include "board/model/line_turning.hpp"

namespace hexfold::board {

namespace {

constexpr int kDirectionCount = 6;

bool IsDirection(int hexDirection) { return hexDirection >= 0 && hexDirection < kDirectionCount; }

}  // namespace

OffsetCoord GravityStep(OffsetCoord from, int hexDirection) {
  if (!IsDirection(hexDirection)) return from;
  // The cube directions start at the same neighbour and run the other way round.
  return from.ToCubeEvenQ().Neighbor((kDirectionCount - hexDirection) % kDirectionCount).ToOffsetEvenQ();
}

std::optional<OffsetCoord> ForwardRealCell(OffsetCoord from, int hexDirection, const GravityField& field) {
  if (!IsDirection(hexDirection)) return std::nullopt;
  for (OffsetCoord next = GravityStep(from, hexDirection);; next = GravityStep(next, hexDirection)) {
    if (field.FieldCoords.Contains(next)) return next;
    if (!field.GapCoords.Contains(next)) return std::nullopt;
  }
}

// Walks against the direction until no field tile lies behind. A tile alone on its line is its own
// wrap target, so its content stays.
OffsetCoord FindGravityWrapTarget(OffsetCoord from, int hexDirection, const GravityField& field) {
  if (!IsDirection(hexDirection)) return from;
  const int opposite = (hexDirection + kDirectionCount / 2) % kDirectionCount;
  while (const auto previous = ForwardRealCell(from, opposite, field)) from = *previous;
  return from;
}

OrderedMap<OffsetCoord, OffsetCoord> BuildGravityRotation(const GravityField& field, int hexDirection) {
  OrderedMap<OffsetCoord, OffsetCoord> rotation;
  for (const OffsetCoord tile : field.FieldCoords) {
    const auto next = ForwardRealCell(tile, hexDirection, field);
    // For a line A, B, gap, C this gives A to B, B to C and C to A.
    rotation.Set(tile, next ? *next : FindGravityWrapTarget(tile, hexDirection, field));
  }
  return rotation;
}

std::vector<int> TurnRing(const std::vector<RingPosition>& ring, int direction) {
  const int length = static_cast<int>(ring.size());
  // The remainder of a negative number is negative, hence the second wrap: in a ring of 5,
  // position 0 with direction -1 gives -1, then 4.
  const auto after = [=](int position) { return ((position + direction) % length + length) % length; };
  const auto isHeldUp = [&](int position) {
    int ahead = after(position);
    while (ahead != position && ring[ahead] == RingPosition::Cell) ahead = after(ahead);
    // A ring full of cells brings the scan back to its own position, which is not fixed, so the
    // whole ring turns.
    return ring[ahead] == RingPosition::Fixed;
  };

  std::vector<int> targets(ring.size());
  for (int position = 0; position < length; ++position) {
    targets[position] = ring[position] == RingPosition::Cell && !isHeldUp(position) ? after(position) : position;
  }
  return targets;
}

}  // namespace hexfold::board
