#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/event_manager.hpp"
#include "play/support/play_test.hpp"

namespace hexfold {

// A round of the level "trial" on 5 x 5 tiles, with rules of its own so that the game's balance may change freely.
// Three cells merge, into four times their number. The generator deals 512, 1024 and 2048 in turn, one at a time.
class TrialTest : public PlayTest {
 protected:
  TrialTest();

  // Merge-patches the level, which has one goal far away.
  void SetLevel(std::string_view patch, const std::string& name = "trial");
  void PlayTrial(std::string_view patch = "{}");

  // Leaves only 0,0 free, and no two equal cells side by side.
  void CrowdBoard();
  // The move after which a crowded board is full.
  void MakeFatalMove() { Do("queue 1; drag 0 1 0 0"); }
  void LoseByFullBoard();
  // Makes an 8 on 0,2 out of the only three cells.
  void MergeTwos() { Do("cells 0,0=2 0,1=2 4,4=2; drag 4 4 0 2"); }

  // The events since the last look, without those of other kinds.
  std::vector<std::string> EventsAmong(const std::vector<std::string>& kinds);
  int CellCount() { return static_cast<int>(State()["cells"].size()); }
  static IEventManager& Bus();
};

}  // namespace hexfold
