/*
 * Sends each line to a console on stderr and then to every living `LogTap`. Nothing here locks,
 * neither the sink nor the tap list, so logging belongs on one thread.
 */
#include "engine/base/log.hpp"

#include <cstdlib>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace hexfold::inline engine {

namespace {

spdlog::logger& Console() {
  // Built at the first line logged, so the environment is read once.
  static spdlog::logger console = [] {
    spdlog::logger logger("hexfold", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    const char* level = std::getenv("SPDLOG_LEVEL");
    logger.set_level(level != nullptr ? spdlog::level::from_str(level) : spdlog::level::warn);
    logger.set_pattern("%^%l%$: %v");
    return logger;
  }();
  return console;
}

std::vector<const LogTap::Listener*>& Taps() {
  static std::vector<const LogTap::Listener*> taps;
  return taps;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // Indexed by `LogLevel`, so the order must match it.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Console().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
  // The list is walked in place: a listener must not create or destroy taps.
  for (const LogTap::Listener* tap : Taps()) (*tap)(level, line);
}

// The list holds the member's address, which the destructor takes out again.
LogTap::LogTap(Listener listener) : _listener(std::move(listener)) { Taps().push_back(&_listener); }

LogTap::~LogTap() { std::erase(Taps(), &_listener); }

}  // namespace hexfold::inline engine
