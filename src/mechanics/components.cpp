#include "mechanics/components.hpp"

#include "mechanics/hints/hint_hand.hpp"
#include "mechanics/queue/streak_component.hpp"

namespace hexfold::mechanics {

void RegisterMechanicsComponents(ComponentRegistry& registry) {
  registry.Add<StreakComponent>();
  registry.Add<HintHandView>();
  registry.Add<HintHandAnimation>();
}

}  // namespace hexfold::mechanics
