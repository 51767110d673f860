/*
 * Gives a playtest script its view of the application outside a round. Two commands list the
 * dispatched events and open the gravity popup, while the state machine and the window manager
 * supply reasons to wait and fields for the driver's state. The callbacks hold on to these
 * services, so the services must live as long as the driver calls them.
 */
#include <memory>

#include "foundation/events/event_manager.hpp"
#include "foundation/scopes/injection.hpp"
#include "foundation/states/state_machine.hpp"
#include "meta/windows/window_manager.hpp"
#include "playtest/driver.hpp"
#include "playtest/extensions.hpp"
#include "ui/windows/popup/in_core_popup.hpp"

namespace hexfold::playtest {

namespace {

void AddEventsCommand(Driver& driver) {
  // Two bytes an event, because a long script may never ask.
  const auto heard = std::make_shared<std::vector<std::uint16_t>>();
  // The cast throws std::bad_cast if the scope holds another implementation, because Dispatching
  // is reached through the concrete class.
  auto& bus = dynamic_cast<EventManager&>(ApplicationScope::Current().Get<IEventManager>());
  bus.Dispatching.Add(&driver, [heard](CustomEventType kind) { heard->push_back(static_cast<std::uint16_t>(kind)); });

  driver.AddCommand("events", 0, [heard](const Words&, Json& answer) {
    Json& names = answer["events"] = Json::array();
    // Exchanging empties the list, so each call reports only the events since the previous one, in
    // order, and an empty array if there were none.
    for (const auto kind : std::exchange(*heard, {})) names.push_back(ToString(static_cast<CustomEventType>(kind)));
  });
}

// `popup TURNS DIRECTION`: no level opens the gravity popup by itself.
void AddPopupCommand(Driver& driver) {
  driver.AddCommand("popup", 2, [](const Words& words, Json&) {
    const auto block =
        std::make_shared<ui::GravityInfoBlockData>(ParseNumber(words[0], 1), ParseNumber(words[1], 0, 5));
    // Nothing here waits for the window; a script has to settle before it relies on it.
    ApplicationScope::Current().Get<IEventManager>().DispatchEvent(CustomEventType::ShowInCorePopup,
                                                                   ui::InCorePopupWindowData(block, true));
  });
}

void FollowStates(Driver& driver) {
  const auto& states = dynamic_cast<const StateMachine&>(ApplicationScope::Current().Get<IStateMachine>());
  driver.AddBusyReason("the screen is changing", [&states] {
    // A missing state counts as Loader, so the game is busy until its first real screen.
    return states.IsChanging() || states.CurrentName().value_or(StateName::Loader) == StateName::Loader;
  });
  driver.AddState([&states](Json& state) {
    const auto name = states.CurrentName();
    state["screen"] = name ? Json(ToString(*name)) : Json();
  });
}

void FollowWindows(Driver& driver) {
  const auto* windows = ApplicationScope::Current().Find<meta::IWindowManager>();
  // Without a window manager the state has no "window" field at all; with one but no open window
  // the field is null.
  if (windows == nullptr) return;
  driver.AddBusyReason("a window is opening or closing", [windows] { return windows->IsInTransition(); });
  driver.AddState([windows](Json& state) {
    const std::string key = windows->CurrentKey();
    state["window"] = key.empty() ? Json() : Json(key);
  });
}

}  // namespace

// The order matters for reports: Driver::BusyReason gives the first reason that holds, so a screen
// change is named before a window's.
void AddApplicationCommands(Driver& driver) {
  AddEventsCommand(driver);
  AddPopupCommand(driver);
  FollowStates(driver);
  FollowWindows(driver);
}

}  // namespace hexfold::playtest
