#pragma once

#include <functional>

#include "board/field/field_component.hpp"
#include "foundation/states/state_machine.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {

// A trial in which cells move by themselves.
class MotionTest : public TrialTest {
 protected:
  static board::FieldComponent& Field() { return *playtest::FindRoundService<board::FieldComponent>(); }

  // Where the one cell with this number stands, as "C,R".
  std::string TileOf(int number) {
    const Json cells = State()["cells"];
    for (const auto& [tile, value] : cells.items()) {
      if (value == number) return tile;
    }
    return "nowhere";
  }

  static std::vector<Node*> NodesNamed(std::string_view name) {
    std::vector<Node*> nodes = Field().GetNode().Subtree();
    std::erase_if(nodes, [name](const Node* node) { return node->Name() != name; });
    return nodes;
  }

  void StepUntil(const std::function<bool()>& isReached) {
    for (int frame = 0; !isReached(); ++frame) {
      if (frame == 600) throw std::runtime_error("waited ten seconds in vain");
      Driver().Step();
    }
  }

  // Without windows or fades, so that it can fall into the middle of a pass.
  static void LeaveRound() { playtest::AppService<IStateMachine>().ChangeState<MainState>().Forget(); }
};

}  // namespace hexfold
