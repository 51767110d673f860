/*
 * Registers by type the components for start-up, loading, the notice and the two lifetime scopes;
 * `Game`'s constructor calls it after the other layers have registered theirs.
 */
#include "app/components.hpp"

#include "app/root/root_lifetime_scope.hpp"
#include "app/round/core_lifetime_scope.hpp"
#include "app/startup/bootstrap.hpp"
#include "app/startup/loader.hpp"
#include "app/startup/startup_notice.hpp"

namespace hexfold::app {

void RegisterAppComponents(ComponentRegistry& registry) {
  registry.Add<Bootstrap>();
  registry.Add<CoreLifetimeScope>();
  registry.Add<LoaderComponent>();
  registry.Add<LoaderUI>();
  registry.Add<RootLifetimeScope>();
  registry.Add<StartupNotice>();
}

}  // namespace hexfold::app
