#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.hpp"

namespace hexfold {

// Collects the log, and fails the test on every error that it did not take. Listeners and tasks log their exceptions
// instead of throwing, so without this a test would pass over them.
class LogWatch {
 public:
  LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch();

  // Removes the lines of that level which contain the text, and returns how many there were.
  int Take(LogLevel level, std::string_view text);
  int TakeErrors(std::string_view text) { return Take(LogLevel::Error, text); }
  int TakeWarnings(std::string_view text) { return Take(LogLevel::Warning, text); }
  std::vector<std::string> Lines(LogLevel level) const;

 private:
  std::vector<std::pair<LogLevel, std::string>> _lines;
  LogTap _tap;
};

}  // namespace hexfold
