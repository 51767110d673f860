/*
 * Registers the commands that let time pass and the one that reports the state, along with a busy
 * reason for scene loading and some general state entries. Several handlers keep a reference to
 * the driver, so it must outlive them.
 */
#include "playtest/driver.hpp"
#include "playtest/extensions.hpp"

namespace hexfold::playtest {

void AddTimeCommands(Driver& driver) {
  // The type of the bounds picks the type that is parsed: float here, double for the background
  // time. Negative times are refused.
  driver.AddCommand("wait", 1,
                    [&driver](const Words& words, Json&) { driver.Wait(ParseNumber(words[0], 0.0F, 1e7F)); });
  driver.AddCommand("settle", 0, [&driver](const Words&, Json&) { driver.Settle(); });
  driver.AddCommand("background", 1,
                    [&driver](const Words& words, Json&) { driver.Background(ParseNumber(words[0], 0.0, 1e10)); });
  driver.AddCommand("state", 0, [&driver](const Words&, Json& answer) { answer.update(driver.State()); });

  driver.AddBusyReason("a scene is loading", [] { return World::Current().IsLoadingScenes(); });
  driver.AddState([&driver](Json& state) {
    // A reminder carries its id as its intent data.
    Json& reminders = state["reminders"] = Json::array();
    for (const auto& [id, sent] : driver.Platform().Notifications().Pending()) {
      reminders.push_back(sent.Notification.IntentData);
    }
    // Sorted, so the report does not depend on the order of the pending list.
    std::sort(reminders.begin(), reminders.end());
    state["nodes"] = World::Current().NodeCount();
    state["errors"] = driver.ErrorCount();
  });
}

}  // namespace hexfold::playtest
