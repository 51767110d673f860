/*
 * Builds a board of 25 tiles and gives tests short ways to lay a position, act on it and read it
 * back. The constructor wires the parts together, starts a round and runs one frame. From there
 * Lay and Position translate between text and model, pointer helpers send input through the
 * engine, and Refill drops new cells. ComeToRest runs frames until the field has settled and then
 * compares the views with the model. Dispatched events gather in one list, which StartRound, Lay
 * and TakeEvents empty.
 */
#include "board/support/board_test.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include "board/components.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::board {

// The price tag of a tile for sale belongs to the mechanics, which these tests do without.
BoardTest::BoardTest()
    : PlatformTest({{"templates/board/buyable_tile.json", R"({"BuyableCellView": null})"}}, ShippedContent::With),
      _factory(MakeFactory()),
      _field(MakeField()),
      _input(*_field.GetNode().Find<HexInputController2D>()),
      _animations(_field.TileLayer(), _events) {
  _config.CountMatch = 3;
  _events.Dispatching.Add(this, [this](CustomEventType kind) { _dispatched.push_back(kind); });
  _input.Construct(_events, *this, _round);
  _field.Construct(*this, _events, _factory, _input, _history, *this, _config, _round);
  StartRound();
  RunFrames(1);
}

ICellFactory& BoardTest::MakeFactory() {
  // Components have to be registered before anything that names them is spawned. The factory is
  // declared ahead of the field, so this also runs before MakeField.
  RegisterBoardComponents(ComponentRegistry::Current());
  return *Spawn(R"({"extends": "cell_factory"})").Find<ICellFactory>();
}

FieldComponent& BoardTest::MakeField() {
  Spawn(R"({"Camera": {}})");
  return *Spawn(R"({"Canvas": {"renderMode": "Camera"}, "CanvasScaler": {}, "children": {"field": {
    "inset": 0, "FieldComponent": {"layoutFitter": "."}, "FieldSafeZoneFitter": {}, "HexInputController2D": {},
    "children": {"backingLayer": {}, "emptyTileLayer": {}, "multiplierLayer": {}, "blockerLayer": {}, "tileLayer": {}}
  }}})")
              .FindInChildren<FieldComponent>();
}

// Goes by the coordinate of the collider's cell and asks the field which cell is drawn there, so
// the answer may be another cell than the collider's own. It is 0 when none is drawn.
std::uint64_t BoardTest::GetIdByCollider(const HexCollider& collider) const {
  const ICellEntity* cell = _field.DrawnCellAt(collider.GetNode().Find<ICellEntity>()->Coord());
  return cell != nullptr ? cell->Id() : 0;
}

void BoardTest::StartRound() {
  std::vector<OffsetCoord> tiles(25);
  // Counts up the rows of one column before the next: tile 7 becomes {1, 2}.
  for (int i = 0; i < 25; ++i) tiles[i] = {i / 5, i % 5};
  _events.DispatchEvent(CustomEventType::Start);
  _field.ResetComponent();
  _field.SetLevel(tiles);
  _dispatched.clear();
}

void BoardTest::Lay(std::string_view position) {
  FieldSnapshot snapshot{.GoalProgresses = _goalProgress};
  std::istringstream text{std::string(position)};
  OffsetCoord coord;
  char mark = 0;
  // For "1,2=8" this reads 1, the comma, 2, the equals sign and then "8" up to the next space.
  // Reading stops at the end or at the first piece that does not fit, so an empty text lays an
  // empty board.
  for (std::string piece; text >> coord.Col >> mark >> coord.Row >> mark >> piece;) {
    if (piece == "B") {
      snapshot.Blockers.Set(coord, CellType::Blocker);
    } else {
      snapshot.Cells.Set(coord, static_cast<CellType>(std::stoi(piece)));
    }
  }
  // The snapshot carries the current goal progress, so restoring it leaves the progress as it was.
  // Events sent by the restore are dropped afterwards.
  _field.Boosters().RestoreSnapshot(snapshot);
  _dispatched.clear();
}

std::string BoardTest::Position() const {
  std::map<OffsetCoord, std::string> pieces;
  for (const auto& [coord, cell] : _field.Model().FieldView)
    pieces[coord] = Format("{0}", static_cast<int>(cell->Type()));
  // Adds to what the tile already has: a blocker alone reads "B", and one on a tile with cell type
  // 8 reads "8B".
  for (const OffsetCoord coord : _field.Model().BlockerEntities.Keys()) pieces[coord] += "B";
  std::string text;
  for (const auto& [coord, piece] : pieces)
    text += Format("{0}{1},{2}={3}", text.empty() ? "" : " ", coord.Col, coord.Row, piece);
  return text;
}

Vec2 BoardTest::ScreenOf(OffsetCoord coord) const {
  return LocalToScreen(_field.GetNode(), BoardModel::OffsetToWorld(coord));
}

void BoardTest::Point(PointerAction action, OffsetCoord coord, int pointer) {
  _engine.Point({action, ScreenOf(coord), pointer});
  RunFrames(1);
}

void BoardTest::Pair(OffsetCoord from, OffsetCoord to) {
  TapTile(from);
  TapTile(to);
}

void BoardTest::Drag(OffsetCoord from, OffsetCoord to) {
  Point(PointerAction::Press, from);
  Point(PointerAction::Move, to);
  Point(PointerAction::Release, to);
}

void BoardTest::Refill(const std::vector<int>& numbers) {
  std::vector<Ref<ICellEntity>> cells;
  cells.reserve(numbers.size());
  for (const int number : numbers) cells.emplace_back(_factory.CreateByNumber(number));
  // A cell without a parent by now found no place on the board. It is destroyed here, or its view
  // would be left over in the count that ComeToRest makes. Null entries, from numbers without a
  // cell, are skipped.
  _field.SpawnNext(cells, [this, cells] {
    for (const Ref<ICellEntity>& cell : cells) {
      if (cell && cell->Entity().Parent() == nullptr) cell->Entity().Destroy();
    }
    ++_refillsLanded;
    _field.CheckNewborn();
  });
}

void BoardTest::ComeToRest() {
  // The frames must be still in a row: one busy frame sets the count back to 0, so a short gap
  // between two steps does not pass for rest.
  constexpr int kStillFrames = 30;
  const SettleState& settle = _field.Settle();
  for (int frame = 0, still = 0; still < kStillFrames; ++frame) {
    ASSERT_LT(frame, 1200) << "the board never settles";
    RunFrames(1);
    still = settle.IsReadyFor(board::SettleState::Waiter::Check) ? still + 1 : 0;
  }

  for (const auto& [coord, cell] : _field.Model().FieldView) {
    SCOPED_TRACE(ToString(coord));
    const Node& view = cell->Entity();
    EXPECT_EQ(cell->Coord(), coord);
    EXPECT_TRUE(view.IsActiveInHierarchy() && view.Parent() == &_field.TileLayer());
    EXPECT_LT(glm::distance(view.Position(), BoardModel::OffsetToWorld(coord)), 0.01F);
    EXPECT_EQ(view.Scale(), Vec2{1});
    EXPECT_EQ(InheritedAlpha(view), 1);
  }
  // Searches the whole world and not just the tile layer, so a view that the model has already let
  // go of shows up as a surplus.
  EXPECT_EQ(std::ssize(World::Current().FindAll<TileView>()), _field.Model().FieldView.Count());
  EXPECT_EQ(std::ssize(_field.GetNode().FindChild("blockerLayer")->Children()), _field.Blockers().ActiveBlockerCount());
  // Multipliers and promoters share this layer, so their counts are added.
  EXPECT_EQ(std::ssize(_field.GetNode().FindChild("multiplierLayer")->Children()),
            _field.Multipliers().ActiveMultiplierCount() + _field.Promoters().ActivePromoterCount());
}

std::string BoardTest::TakeEvents() {
  std::string names;
  // The exchange empties the list as it is read, so the next call starts afresh. CountOf leaves
  // the list alone.
  for (const CustomEventType kind : std::exchange(_dispatched, {}))
    names += (names.empty() ? "" : " ") + ToString(kind);
  return names;
}

int BoardTest::CountOf(CustomEventType kind) const { return static_cast<int>(std::ranges::count(_dispatched, kind)); }

}  // namespace hexfold::board
