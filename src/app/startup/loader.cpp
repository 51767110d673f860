/*
 * Asks for `MainState` and leaves any failure to `StartupNotice`.
 */
#include "app/startup/loader.hpp"

#include "app/startup/startup_notice.hpp"

namespace hexfold::app {

void LoaderUI::OnStarted() { StartupNotice::Watch(_stateMachine->ChangeState<MainState>()).Forget(); }

}  // namespace hexfold::app
