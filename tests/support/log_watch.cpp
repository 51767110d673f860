/*
 * A tap copies each log line with its level into a list. Tests take the errors they expect out of
 * it, and the destructor turns those that remain into test failures.
 */
#include "support/log_watch.hpp"

#include <gtest/gtest.h>

namespace hexfold {

LogWatch::LogWatch() : _tap([this](LogLevel level, std::string_view line) { _lines.emplace_back(level, line); }) {}

LogWatch::~LogWatch() {
  for (const std::string& line : Lines(LogLevel::Error)) ADD_FAILURE() << "Unexpected error in the log: " << line;
}

// An empty text matches every line of that level.
int LogWatch::Take(LogLevel level, std::string_view text) {
  return static_cast<int>(std::erase_if(
      _lines, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogWatch::Lines(LogLevel level) const {
  std::vector<std::string> lines;
  for (const auto& [lineLevel, line] : _lines) {
    if (lineLevel == level) lines.push_back(line);
  }
  return lines;
}

}  // namespace hexfold
