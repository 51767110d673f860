#include "app/startup/bootstrap.hpp"

#include "app/startup/startup_notice.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/states/state_machine.hpp"

namespace hexfold::app {

void Bootstrap::OnStarted() { StartupNotice::Watch(RunAsync()).Forget(); }

Task<> Bootstrap::RunAsync() {
  const Services& services = *_services;
  co_await services.Get<SaveManager>().InitializeAsync();
  co_await services.Get<IStateMachine>().ChangeState<LoaderState>();
}

}  // namespace hexfold::app
