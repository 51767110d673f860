/*
 * Enters this layer's component types in the registry passed in, one call per type. The type is a
 * template argument with no value to deduce it from, so a new component needs its own line here
 * and its header above.
 */
#include "mechanics/components.hpp"

#include "mechanics/conveyors/conveyor_belt.hpp"
#include "mechanics/effects/pooled_effect.hpp"
#include "mechanics/extra_slots/buyable_cell_view.hpp"
#include "mechanics/gravity/blick_wave_tile.hpp"
#include "mechanics/gravity/gravity_arrow_layer.hpp"
#include "mechanics/hints/hint_hand.hpp"
#include "mechanics/queue/streak_component.hpp"

namespace hexfold::mechanics {

void RegisterMechanicsComponents(ComponentRegistry& registry) {
  registry.Add<StreakComponent>();
  registry.Add<ConveyorBelt>();
  registry.Add<GravityArrowLayer>();
  registry.Add<BlickWaveTile>();
  registry.Add<BuyableCellView>();
  registry.Add<EffectsFactory>();
  registry.Add<PooledEffect>();
  registry.Add<HintHandView>();
  registry.Add<HintHandAnimation>();
}

}  // namespace hexfold::mechanics
