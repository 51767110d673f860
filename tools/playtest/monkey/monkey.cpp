/*
 * Plays the game with random input while the invariants look on. `Act` picks a move, a button or
 * some mischief, by the mood and by whether the board is in front, and `Pause` then runs a random
 * number of frames. Broken rules surface as exceptions from the frames that these methods step, so
 * any of them may throw. The draws come from the caller's generator, which makes their order part
 * of what a seed reproduces. Events and closed windows are tallied on the side.
 */
#include "playtest/monkey/monkey.hpp"

#include <array>

#include "cheats/panel/cheat_panel.hpp"
#include "engine/space/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "meta/windows/window_manager.hpp"
#include "playtest/bot/board_moves.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

Monkey::Monkey(Driver& driver, Random& random) : _driver(driver), _random(random), _invariants(driver) {
  // A mood is drawn at each start, and once now, since a round may already be under way.
  AppService<IEventManager>().AddEventListeners(CustomEventType::Start, this, &Monkey::ChangeMood);
  ChangeMood();
  CountWhatIsReached();
  // The testers' panel is there to break the rules that are checked here.
  if (const Ref<cheats::CheatPanel> panel = World::Current().Find<cheats::CheatPanel>()) {
    // Hidden again after each frame, because a random tap may open it at any time.
    driver.FrameEnded.Add(this, [panel] { panel->SetShowPanel(false); });
  }
}

void Monkey::Act() {
  const bool isBoardInFront = IsRoundOnScreen() && AppService<meta::IWindowManager>().CurrentKey().empty();
  // With a mischief of 0.15, 85 of 100 inputs on an open board are moves and the rest go to
  // `MakeMischief`. Without the board in front, 70 of 100 press a button.
  if (isBoardInFront && !Chance(_mood.Mischief)) {
    Move();
  } else if (!isBoardInFront && Chance(0.7F)) {
    PressButton();
  } else {
    MakeMischief();
  }
  Pause();
}

void Monkey::Rest() {
  _invariants.LeaveAlone();
  ++_reached["rest"];
}

void Monkey::Move() {
  const std::vector<BoardMove> moves = FindLegalMoves();
  if (moves.empty()) return TapAnywhere();
  const BoardMove any = _random.Pick(moves);
  // The search runs only when skill calls for it, and falls back on the random move when it finds
  // nothing.
  const BoardMove move = Chance(_mood.Skill) ? FindSensibleMove().value_or(any) : any;
  if (Chance(0.5F)) return DragTile(_driver, move.From, move.To);

  // The round may be gone by the second tap.
  const Vec2 target = ScreenPointOf(move.To);
  TapTile(_driver, move.From);
  Frames(0, 6);
  _driver.TapAt(target);
}

void Monkey::MakeMischief() {
  // The repeats are weights: of nine entries, buttons and blind taps have three each, the others
  // one.
  static constexpr std::array kMischief{&Monkey::PressButton, &Monkey::PressButton,   &Monkey::PressButton,
                                        &Monkey::TapAnywhere, &Monkey::TapAnywhere,   &Monkey::TapAnywhere,
                                        &Monkey::Wander,      &Monkey::UseTwoFingers, &Monkey::Leave};
  (this->*_random.Pick(kMischief))();
}

void Monkey::PressButton() {
  const Vec2 point = AnyButton().value_or(AnyPoint());
  _driver.TapAt(point);
  // Sometimes a second tap follows at the same point, though the button may have gone by then and
  // something else may lie there.
  if (!Chance(0.15F)) return;
  Frames(0, 10);
  _driver.TapAt(point);
}

void Monkey::TapAnywhere() { _driver.TapAt(AnyPoint()); }

// A slow drag, under which the game goes on.
void Monkey::Wander() {
  Vec2 point = AnyPoint();
  _driver.Finger(PointerAction::Press, point);
  Frames(1, 30);
  // The upper end is excluded, so there are up to three stops.
  for (int stops = _random.Range(0, 4); stops > 0; --stops) {
    point = AnyPoint();
    _driver.Finger(PointerAction::Move, point);
    Frames(1, 30);
  }
  // The finger is still down here, so the game goes to the background in the middle of a drag.
  if (Chance(0.1F)) Leave();
  _driver.Finger(Chance(0.1F) ? PointerAction::Cancel : PointerAction::Release, point);
  // A finger's action arrives with the next frame; without this one the release would still be
  // pending on return.
  _driver.Step();
}

void Monkey::UseTwoFingers() {
  const std::array points{AnyPoint(), AnyPoint()};
  // Either finger may press first, while the releases below go in a fixed order.
  const int first = _random.Range(0, 2);
  for (const int finger : {first, 1 - first}) {
    _driver.Finger(PointerAction::Press, points.at(finger), finger);
    Frames(0, 8);
  }
  for (const int finger : {0, 1}) {
    _driver.Finger(PointerAction::Release, Chance(0.7F) ? points.at(finger) : AnyPoint(), finger);
    // The finger's number is the least wait: after finger 0 it may be no frame, so both can lift
    // in one frame, but after finger 1 at least one runs and delivers the release.
    Frames(finger, 8);
  }
}

void Monkey::Leave() {
  // From an instant to more than two days, so that both short breaks and long absences occur.
  static constexpr std::array kSecondsAway{0.0, 0.5, 20.0, 400.0, 7'200.0, 200'000.0};
  _driver.Background(_random.Pick(kSecondsAway));
  ++_reached["background"];
}

void Monkey::Pause() {
  constexpr int kLongestWaitFrames = 300;
  if (Chance(_mood.Idleness)) return Rest();
  if (Chance(_mood.Haste)) return Frames(0, Chance(0.5F) ? 3 : 30);
  // The wait is capped, since a game that stays busy would otherwise hold the monkey here for
  // good.
  for (int frame = 0; frame < kLongestWaitFrames && !_driver.BusyReason().empty(); ++frame) _driver.Step();
  Frames(0, Chance(0.3F) ? 90 : 3);
}

// Mostly where there is something to hit: tiles for sale have colliders too.
Vec2 Monkey::AnyPoint() {
  // With no button to be had, this falls through to the tiles and then to the whole screen, so a
  // point is found in any case.
  if (const auto button = Chance(0.15F) ? AnyButton() : std::nullopt) return *button;
  if (IsRoundOnScreen() && Chance(0.85F)) {
    const auto tiles = RoundService<board::FieldComponent>().GetNode().FindAllInChildren<HexCollider>();
    if (!tiles.empty()) return Camera::Main()->WorldToScreen(_random.Pick(tiles)->GetNode().WorldPosition());
  }
  const Vec2 size = Screen::Current().Size;
  return {_random.Range(0.0F, size.x), _random.Range(0.0F, size.y)};
}

// Now and then one that is covered, which must do nothing.
std::optional<Vec2> Monkey::AnyButton() {
  const bool mayBeCovered = Chance(0.1F);
  std::vector<Vec2> points;
  for (const Button* button : VisibleButtons()) {
    // A centre can be had for any visible button, covered or not, whereas `FindPointOn` may find
    // no point, and the button is then left out.
    const std::optional<Vec2> point = mayBeCovered ? ScreenRect(button->GetNode()).Center() : FindPointOn(*button);
    if (point) points.push_back(*point);
  }
  return points.empty() ? std::nullopt : std::optional(_random.Pick(points));
}

void Monkey::Frames(int least, int most) {
  // Both ends count: the range excludes its upper end, hence the one added. `Frames(0, 6)` runs
  // zero to six frames.
  for (int frames = _random.Range(least, most + 1); frames > 0; --frames) _driver.Step();
}

void Monkey::ChangeMood() {
  // Zero skill is listed twice, so half of the moods move purely at random. Idleness is not named
  // and returns to its default, which undoes a timed round's 0.5.
  _mood = {.Skill = _random.Pick(std::array{0.0F, 0.0F, 0.7F, 1.0F}),
           .Mischief = _random.Pick(std::array{0.03F, 0.15F, 0.5F}),
           .Haste = _random.Pick(std::array{0.1F, 0.5F, 0.95F})};
  // Otherwise it would fill the board long before its time ran out.
  const board::LimitBase* limit = IsRoundOnScreen() ? AppService<mechanics::ILevelManager>().GetLimit() : nullptr;
  if (limit != nullptr && limit->Type() == board::LimitType::Time && Chance(0.2F)) _mood.Idleness = 0.5F;
}

void Monkey::CountWhatIsReached() {
  auto& events = dynamic_cast<EventManager&>(AppService<IEventManager>());
  // This counts events of any kind; the typed subscriptions below add which booster was used and
  // what a continue was bought with.
  events.Dispatching.Add(this, [this](CustomEventType kind) { ++_reached[Format("event {0}", kind)]; });
  _subscriptions.push_back(events.Subscribe<BoosterUsedEvent>(
      CustomEventType::BoosterUsed, [this](const auto& use) { ++_reached[Format("booster {0}", use.Type)]; }));
  _subscriptions.push_back(events.Subscribe<RoundContinuedEvent>(
      CustomEventType::RoundContinued,
      [this](const auto& bought) { ++_reached[Format("continue {0} {1}", bought.Reason, bought.Currency)]; }));
  AppService<meta::IWindowManager>().OnWindowClosed.Add(
      this, [this](const std::string& key) { ++_reached["window " + key]; });
}

}  // namespace hexfold::playtest
