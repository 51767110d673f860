#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/frame_loop.hpp"
#include "engine/headless/temp_folder.hpp"
#include "support/log_watch.hpp"

namespace hexfold {

// Relative paths and their texts.
using ContentFiles = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Reads any value from JSON text, as content would. Throws `ContentError`.
void WithContent(std::string_view json, const std::function<void(const ContentValue&)>& read);
template <class T>
T FromJson(std::string_view json) {
  T value{};
  WithContent(json, [&value](const ContentValue& source) { Read(source, value); });
  return value;
}

// A frame loop without a platform, and with only the content that the test gives it.
class LoopTest : public testing::Test {
 protected:
  explicit LoopTest(ContentFiles files = {});

  void TearDown() override { _loop.StopWork(); }

  void RunFrames(int count);
  void RunSeconds(float seconds);
  // Instantiates a template written in place.
  static Node& Spawn(std::string_view json, Node* parent = nullptr);

  LogWatch _log;
  TempFolder _content;
  FrameLoop _loop;
};

}  // namespace hexfold
