/*
 * Lists the catalogue's levels by segment and starts a round in one of two ways: with a chosen
 * level, or with a segment from which the rules pick. Either launch writes its wish into the
 * shared cheat service and then changes to CoreState. The tab also switches the level name overlay
 * and sends a test notification.
 */
#include "cheats/tabs/levels_tab.hpp"

#include "cheats/commands/cheat_steps.hpp"
#include "cheats/tabs/enumerator_names.hpp"

namespace hexfold::cheats {

LevelsCheatTab::LevelsCheatTab(mechanics::CheatLevelService& cheats, const mechanics::LevelsData& catalogue,
                               IStateMachine& states, meta::MobileNotifications& notifications)
    : _cheats(cheats), _states(states), _notifications(notifications) {
  for (const mechanics::SegmentLevelSet& set : catalogue.SegmentSets) {
    // Sets with the same segment are joined in catalogue order: one of 3 levels and another of 2
    // give a list of 5.
    auto& levels = _levels[set.Segment];
    levels.insert(levels.end(), set.Levels.begin(), set.Levels.end());
  }
}

void LevelsCheatTab::Draw(CheatContext& context) {
  const bool showsName = _cheats.ShowLevelName();
  if (context.Button(Format("Level name on top: {0}", showsName ? "ON" : "OFF"), {.IsLit = showsName})) {
    _cheats.SetShowLevelName(!showsName);
  }
  DrawLevelChoice(context);
  DrawLaunchButtons(context);
  DrawNotifications(context);
}

void LevelsCheatTab::DrawLevelChoice(CheatContext& context) {
  context.Space(10);
  context.Label("Segment (difficulty):");
  context.SelectionGrid(EnumeratorNames<SegmentDifficult>(), 3, 50, _segmentIndex);

  context.Space(10);
  context.Label("Level:");
  // A segment that the catalogue lacks gets an empty list here, which leads to the message below.
  const auto& levels = _levels[Segment()];
  if (levels.empty()) context.Label("No levels for this segment");
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const std::string name = levels[index] ? levels[index]->AssetName() : "(null)";
    if (context.Button(name, {.IsLit = index == _levelIndex})) _levelIndex = index;
  }
}

void LevelsCheatTab::DrawLaunchButtons(CheatContext& context) {
  const auto& levels = _levels[Segment()];
  context.Space(10);
  // The level index outlives a change of segment. With index 4 and a segment of 3 levels no row is
  // lit and PLAY is disabled, which keeps the access below in range.
  if (context.Button("PLAY", {.Height = 90, .IsBig = true, .IsEnabled = _levelIndex < levels.size()})) {
    LaunchLevel(levels[_levelIndex]);
    context.Close();
  }

  context.Space(10);
  if (context.Button(Format("PLAY {0} (by rules)", Segment()),
                     {.Height = 90, .IsBig = true, .IsEnabled = !levels.empty()})) {
    LaunchSegment();
    context.Close();
  }
  context.Label("Forces the segment change: the level is picked from it by the game rules.");

  if (_cheats.IsOverrideActive || _cheats.PendingSegmentChange) {
    context.Space(10);
    if (context.Button("Reset Override", {})) ResetOverride();
  }
}

void LevelsCheatTab::DrawNotifications(CheatContext& context) {
  context.Space(15);
  context.Label("── Notifications ──");
  const std::string caption =
      Format("Test Notif (10s) [init={0} perm={1}]", _notifications.IsInitialized(), _notifications.IsPermitted());
  if (context.Button(caption, {})) SendTestNotification();
}

// Both launches call this first, so a forced level and a pending segment change from this tab are
// never set together.
void LevelsCheatTab::ResetOverride() {
  _cheats.IsOverrideActive = false;
  _cheats.OverrideLevel = nullptr;
  _cheats.PendingSegmentChange.reset();
}

void LevelsCheatTab::LaunchLevel(mechanics::LevelPtr level) {
  ResetOverride();
  _cheats.IsOverrideActive = true;
  _cheats.OverrideSegment = Segment();
  // The parameter is the tab's own copy of the pointer, so moving it leaves the list as it was.
  _cheats.OverrideLevel = std::move(level);
  // The override is written before the change of state begins, and the change is not awaited.
  _states.ChangeState<CoreState>().Forget();
}

void LevelsCheatTab::LaunchSegment() {
  ResetOverride();
  _cheats.PendingSegmentChange = Segment();
  _states.ChangeState<CoreState>().Forget();
}

void LevelsCheatTab::SendTestNotification() {
  // The callback captures the notification service and not the tab, so only the service has to be
  // alive when the answer comes. Without permission nothing is scheduled.
  _notifications.Initialize([&notifications = _notifications](bool permitted) {
    if (!permitted) return;
    ScheduleTestNotification(notifications, "Scheduled at {0:HH:mm:ss}", std::chrono::seconds(10));
    Log::Info("[Cheat] Notification in 10s — minimize the app!");
  });
}

}  // namespace hexfold::cheats
