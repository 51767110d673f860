/*
 * Adds this layer's component classes to the registry passed in and keeps no state; a further
 * class needs its own line here before scenes and templates can use it.
 */
#include "foundation/components.hpp"

#include "foundation/assets/asset_provider.hpp"
#include "foundation/lifecycle/lifecycle.hpp"
#include "foundation/safe_area/screen_fitting.hpp"
#include "foundation/states/fade_transition.hpp"
#include "foundation/utilities/fps_counter.hpp"

namespace hexfold::inline foundation {

void RegisterFoundationComponents(ComponentRegistry& registry) {
  registry.Add<ApplicationLifecycleListener>();
  registry.Add<FadeScreen>();
  registry.Add<FPSCounterIMGUI>();
  registry.Add<SafeAreaRectApplier>();
  registry.Add<TtlCleanupEntryPoint>();
}

}  // namespace hexfold::inline foundation
