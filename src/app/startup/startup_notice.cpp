/*
 * Turns an exception from an awaited step into a log line and a message on the screen.
 */
#include "app/startup/startup_notice.hpp"

#include "engine/scene/world.hpp"

namespace hexfold::app {

void StartupNotice::Show(std::string_view reason) {
  // The reason may quote any amount of a damaged save.
  constexpr std::size_t kMaxShown = 300;
  // Without a notice in the world, nothing is shown.
  if (const auto* notice = World::Current().Find<StartupNotice>()) {
    notice->_reason->SetText(std::string(reason.substr(0, kMaxShown)));
    notice->GetNode().SetActive(true);
  }
}

void StartupNotice::Report(const std::exception& error) {
  // Logged in full, before `Show` cuts it to 300.
  Log::Write(LogLevel::Error, error.what());
  Show(error.what());
}

Task<> StartupNotice::Watch(Task<> step) {
  try {
    co_await step;
  } catch (const std::exception& error) {
    Report(error);
  }
}

}  // namespace hexfold::app
