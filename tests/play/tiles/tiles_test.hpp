#pragma once

#include "board/field/field_component.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {

class TilesTest : public TrialTest {
 protected:
  static board::FieldComponent& Field() { return playtest::RoundService<board::FieldComponent>(); }

  // Replaces the cells with one, and moves it without a merge.
  void PlainMove() { Do("cells 0,0=2; drag 0 0 0 1; settle"); }
  // A refill alone, which leaves the cells and blockers where they are.
  void Refill() {
    Bus().DispatchEvent(CustomEventType::SpawnNextCells);
    Do("settle");
  }
};

}  // namespace hexfold
