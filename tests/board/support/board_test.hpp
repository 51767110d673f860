#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "board/animation/cell_animate_service.hpp"
#include "board/cells/tile_view.hpp"
#include "board/field/field_component.hpp"
#include "support/platform_test.hpp"

namespace hexfold::board {

// The board with the game's own templates on five columns of five tiles, and just enough of a round around it. Nothing
// refills unless a test says so. Positions are written as "col,row=number", with B for a blocker.
class BoardTest : public PlatformTest, public Object, IRoundController, IGoalProgressStore {
 protected:
  BoardTest();

  void StartRound();
  // Replaces the cells and blockers, and forgets the events so far.
  void Lay(std::string_view position);
  // The cells and blockers, sorted by column and row.
  std::string Position() const;
  TileView& Cell(OffsetCoord coord) const { return *Ref<TileView>(TileView::Of(_field.Model().CellAt(coord))); }

  Vec2 ScreenOf(OffsetCoord coord) const;
  void Point(PointerAction action, OffsetCoord coord, int pointer = 0);
  void TapTile(OffsetCoord coord) { Tap(ScreenOf(coord)); }
  // Returns as the walk begins.
  void Pair(OffsetCoord from, OffsetCoord to);
  // Returns in the frame of the drop.
  void Drag(OffsetCoord from, OffsetCoord to);
  // Drops cells and checks them, as the round controller does.
  void Refill(const std::vector<int>& numbers);

  // Runs until all is still, and expects every cell's view whole on its tile and no other cell view anywhere.
  void ComeToRest();

  IRoundController& Round() { return *this; }

  // The names of the events since the last call, with a space between them.
  std::string TakeEvents();
  int CountOf(CustomEventType kind) const;
  template <class Payload>
  void Record(CustomEventType kind, std::vector<Payload>& into) {
    _records.push_back(_events.Subscribe<Payload>(kind, [&into](const Payload& event) { into.push_back(event); }));
  }

  EventManager _events;
  GeneralConfig _config;
  RoundLifetime _round{_events};
  HistoryField _history{_events};
  ICellFactory& _factory;
  FieldComponent& _field;
  HexInputController2D& _input;
  CellAnimateService _animations;
  std::vector<int> _goalProgress;
  int _refillsLanded = 0;
  int _timeUps = 0;

 private:
  void RegisterComponent(IComponent& /*component*/, ComponentType /*type*/) override {}
  std::uint64_t GetIdByCollider(const HexCollider& collider) const override;
  bool AcceptsActions() const override { return true; }
  bool AcceptsNewActions() const override { return true; }
  void OnTimeUp() override { ++_timeUps; }
  std::vector<int> SnapshotGoalProgresses() const override { return _goalProgress; }
  void RestoreProgresses(const std::vector<int>& values) override { _goalProgress = values; }

  static ICellFactory& MakeFactory();
  static FieldComponent& MakeField();

  std::vector<CustomEventType> _dispatched;
  std::vector<Subscription> _records;
};

}  // namespace hexfold::board
