#include "app/startup/startup_notice.hpp"

#include <string_view>

#include "engine/scene/world.hpp"

namespace hexfold::app {

void StartupNotice::Report(const std::exception& error) {
  // The message may quote any amount of a damaged save.
  constexpr std::size_t kMaxShown = 300;
  const std::string_view message = error.what();
  Log::Write(LogLevel::Error, message);
  if (const auto* notice = World::Current().Find<StartupNotice>()) {
    notice->_reason->SetText(std::string(message.substr(0, kMaxShown)));
    notice->GetNode().SetActive(true);
  }
}

Task<> StartupNotice::Watch(Task<> step) {
  try {
    co_await step;
  } catch (const std::exception& error) {
    Report(error);
  }
}

}  // namespace hexfold::app
