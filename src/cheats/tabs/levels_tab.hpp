/*
 * Declares the tab that starts chosen levels. Its selection lives here as two indices, since the
 * widgets keep nothing between frames, while the override itself lives in the cheat service.
 */
#pragma once

#include <map>
#include <vector>

#include "cheats/panel/cheat_tab.hpp"
#include "foundation/states/state_machine.hpp"
#include "mechanics/levels/cheat_level_service.hpp"
#include "mechanics/levels/levels_data.hpp"
#include "meta/notifications/mobile_notifications.hpp"

namespace hexfold::cheats {

// Starts any level, which then repeats until the override is reset, or one level of any segment.
class LevelsCheatTab final : public ICheatTab {
 public:
  LevelsCheatTab(mechanics::CheatLevelService& cheats, const mechanics::LevelsData& catalogue, IStateMachine& states,
                 meta::MobileNotifications& notifications);

  std::string_view Name() const override { return "Levels"; }
  void Draw(CheatContext& context) override;

 private:
  // Relies on the segments counting from 0 in the order in which the grid shows them.
  SegmentDifficult Segment() const { return SegmentDifficult{_segmentIndex}; }

  void DrawLevelChoice(CheatContext& context);
  void DrawLaunchButtons(CheatContext& context);
  void DrawNotifications(CheatContext& context);

  void ResetOverride();
  void LaunchLevel(mechanics::LevelPtr level);
  void LaunchSegment();
  void SendTestNotification();

  // The three services are not owned and must outlive the tab; the catalogue is read only in the
  // constructor.
  mechanics::CheatLevelService& _cheats;
  IStateMachine& _states;
  meta::MobileNotifications& _notifications;
  std::map<SegmentDifficult, std::vector<mechanics::LevelPtr>> _levels;
  int _segmentIndex = 0;
  std::size_t _levelIndex = 0;
};

}  // namespace hexfold::cheats
