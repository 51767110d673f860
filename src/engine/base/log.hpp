#pragma once

// The log. Lines take the composite formats of format.hpp. The console shows warnings and errors unless the
// environment variable SPDLOG_LEVEL says otherwise.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/format.hpp"

namespace hexfold::inline engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    Write(LogLevel::Debug, Format(format, args...));
  }
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    Write(LogLevel::Info, Format(format, args...));
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    Write(LogLevel::Warning, Format(format, args...));
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLevel::Error, Format(format, args...));
  }

  static void Write(LogLevel level, std::string_view line);
};

// Hears every line, of any level, for as long as it exists.
class LogTap {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogTap(Listener listener);
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;
  ~LogTap();

 private:
  Listener _listener;
};

// Calls into code that the caller knows nothing about: a failure is logged, and the caller goes on.
template <class Step>
void RunGuarded(std::string_view what, const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("[Engine] {0} failed: {1}", what, error.what());
  }
}

}  // namespace hexfold::inline engine
