/*
 * Registers the commands that start a round, rewrite it, touch it and report on it. Handlers turn
 * their words into tiles and numbers, then go through the round or application services, and a bad
 * word or a missing round ends in an exception. The commands that rewrite the cells or the queue
 * read their whole input before they touch the game, so a bad entry changes nothing. Starting a
 * level and setting holdings use application services and need no round on the screen.
 */
#include <bit>

#include "board/field/field_component.hpp"
#include "board/input/hex_input_controller.hpp"
#include "foundation/states/state_machine.hpp"
#include "foundation/utilities/text.hpp"
#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/level_files/level_files.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/windows/window_manager.hpp"
#include "playtest/extensions.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

namespace {

// Negative and far-off coordinates pass, because taps and drags may aim where there is no tile.
// Replacing cells checks against the board itself.
OffsetCoord ParseTile(std::string_view column, std::string_view row) {
  constexpr int kFarthest = 10'000;
  return {ParseNumber(column, -kFarthest, kFarthest), ParseNumber(row, -kFarthest, kFarthest)};
}

// The number is later cast straight to a cell type, so it must be a single power of two no greater
// than the largest type: 8 passes, while 12 has two bits set and throws.
int ParseCellNumber(std::string_view word) {
  const int number = ParseNumber(word, 1, static_cast<int>(CellType::T8192));
  if (!std::has_single_bit(static_cast<unsigned>(number))) {
    throw std::invalid_argument(Format("no cell shows the number {0}", number));
  }
  return number;
}

void PlayLevel(Driver& driver, const std::string& name) {
  // A level need not be in the catalogue: an overlay may bring its own.
  const auto& catalogue = AppService<mechanics::LevelsData>();
  const mechanics::LevelPtr level = LoadAsset<mechanics::LevelData>("levels/" + name);
  // Checked before any window or state is touched, so a level that does not fit leaves the game
  // where it was.
  if (const auto problem = catalogue.FindRingOffBoard(*level)) throw ContentError("expected " + *problem);

  auto& windows = AppService<meta::IWindowManager>();
  // The close is started but not awaited. The frames stepped below carry its transition to the end
  // before the state changes.
  if (!windows.IsIdle()) windows.CloseCurrentAsync().Forget();
  while (windows.IsInTransition()) driver.Step();

  // The override is filled in before the change to the core state begins. A level outside the
  // catalogue has no segment and counts as Ease.
  auto& cheats = AppService<mechanics::CheatLevelService>();
  cheats.PendingSegmentChange.reset();
  cheats.IsOverrideActive = true;
  cheats.OverrideLevel = level;
  cheats.OverrideSegment = catalogue.TryGetSegment(level).value_or(SegmentDifficult::Ease);
  AppService<IStateMachine>().ChangeState<CoreState>().Forget();
  driver.Settle();

  // Tapping a node that is not visible throws, so the tap is made only when this window did open.
  if (!windows.IsCurrent(meta::WindowType::EnterLevel)) return;
  TapNode(driver, "tapCatcher");
  driver.Settle();
}

// Builds a fresh snapshot from the entries and restores the board from it. "2,3=8" puts an 8 at
// column 2, row 3, and "2,3=B" puts a blocker there. Tiles that no entry names are absent from the
// snapshot.
void ReplaceCells(const Words& entries) {
  auto& field = RoundService<board::FieldComponent>();
  // Goal progress is carried over from the running round, since the snapshot would otherwise hold
  // none.
  board::FieldSnapshot snapshot{.GoalProgresses = RoundService<mechanics::IGoalManager>().SnapshotGoalProgresses()};
  for (const std::string& entry : entries) {
    const auto sides = Split(entry, '=');
    const auto place = Split(sides.front(), ',');
    if (sides.size() != 2 || place.size() != 2) throw std::invalid_argument(Format("'{0}' is not C,R=N", entry));
    const OffsetCoord tile = ParseTile(place[0], place[1]);
    if (!field.Model().CellsEmpty.Contains(tile)) throw std::invalid_argument(Format("'{0}' is off the board", entry));

    // Clearing both maps first lets the last entry for a tile win: "2,3=8" followed by "2,3=B"
    // leaves just the blocker, not both.
    snapshot.Cells.Remove(tile);
    snapshot.Blockers.Remove(tile);
    if (sides[1] == "B") {
      snapshot.Blockers.Set(tile, CellType::Blocker);
    } else {
      snapshot.Cells.Set(tile, static_cast<CellType>(ParseCellNumber(sides[1])));
    }
  }
  field.Boosters().RestoreSnapshot(snapshot);
}

void ReplaceQueue(const Words& words) {
  // The numbers are converted before the event goes out, so one bad word keeps the whole queue as
  // it was.
  std::vector<int> numbers(words.size());
  std::ranges::transform(words, numbers.begin(), ParseCellNumber);
  RoundService<IEventManager>().DispatchEvent(CustomEventType::SetNextQuery, numbers);
}

void SetHolding(const std::string& what, int amount) {
  for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::LuckyTicket}) {
    auto& currency = AppService<meta::ICurrencyService>();
    // The service adds differences, so the target is turned into one: from 30, a target of 100
    // adds 70 and a target of 10 adds -20.
    if (what == ToString(type)) return currency.Add(type, amount - currency.Get(type));
  }
  for (const Enumerator& booster : Enumerators(BoosterType{})) {
    if (what == booster.Name)
      return AppService<meta::IBoosterInventory>().Set(static_cast<BoosterType>(booster.Value), amount);
  }
  if (what != "Energy") throw std::invalid_argument(Format("'{0}' is no currency and no booster", what));
  auto& energy = AppService<meta::IEnergyService>();
  // Energy goes down by spending and up by adding. From 5, a target of 3 spends 2 and a target of
  // 5 adds 0.
  if (amount < energy.Current()) {
    energy.TrySpend(energy.Current() - amount);
  } else {
    energy.Add(amount - energy.Current());
  }
}

}  // namespace

void AddRoundCommands(Driver& driver) {
  // Handlers index their words without checking, so the count given here must cover the highest
  // index they use.
  driver.AddCommand("play", 1, [&driver](const Words& words, Json&) { PlayLevel(driver, words[0]); });
  driver.AddCommand("cells", Driver::kAnyCount, [](const Words& words, Json&) { ReplaceCells(words); });
  driver.AddCommand("queue", Driver::kAnyCount, [](const Words& words, Json&) { ReplaceQueue(words); });
  driver.AddCommand("set", 2, [](const Words& words, Json&) { SetHolding(words[0], ParseNumber(words[1], 0)); });
  driver.AddCommand("tap", 2, [&driver](const Words& words, Json&) { TapTile(driver, ParseTile(words[0], words[1])); });
  driver.AddCommand("tiles", 0, [](const Words&, Json& answer) {
    for (const OffsetCoord tile : RoundService<board::FieldComponent>().Model().CellsEmpty.Keys()) {
      answer["tiles"].push_back(Format("{0},{1}", tile.Col, tile.Row));
    }
  });
  // The board as the screen shows it, which the model may run ahead of or behind, and the selected cell's tile.
  driver.AddCommand("drawn", 0, [](const Words&, Json& answer) {
    const auto& field = RoundService<board::FieldComponent>();
    const std::uint64_t selected = RoundService<board::HexInputController2D>().SelectedCell();
    // Both keys are set up front, so a board with nothing drawn still answers with an empty object
    // and a null selection.
    answer.update({{"drawn", Json::object()}, {"selected", nullptr}});
    for (const OffsetCoord tile : field.Model().CellsEmpty.Keys()) {
      const ICellEntity* cell = field.DrawnCellAt(tile);
      if (cell == nullptr) continue;
      answer["drawn"][Format("{0},{1}", tile.Col, tile.Row)] = static_cast<int>(cell->Type());
      if (cell->Id() == selected) answer["selected"] = Format("{0},{1}", tile.Col, tile.Row);
    }
  });
  driver.AddCommand("where", 2, [](const Words& words, Json& answer) {
    // The answer is in pixels of a shot, counted from the top, so it is flipped. Taps use the
    // unflipped point.
    const Vec2 pixel = FlipVertically(ScreenPointOf(ParseTile(words[0], words[1])));
    answer["at"] = {pixel.x, pixel.y};
  });
  driver.AddCommand("drag", 4, [&driver](const Words& words, Json&) {
    DragTile(driver, ParseTile(words[0], words[1]), ParseTile(words[2], words[3]));
  });

  driver.AddBusyReason("the board is moving", [] {
    // The first test has to stay first: between rounds the service lookup would throw instead of
    // reporting that nothing moves.
    return IsRoundOnScreen() && !RoundService<mechanics::IMechanicController>().IsBoardAtRest();
  });
}

}  // namespace hexfold::playtest
