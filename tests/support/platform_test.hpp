#pragma once

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

// Whether the game's own content lies under the files that a test gives.
enum class ShippedContent { Without, With };

// The engine on the headless platform, with a fresh data folder and no scene.
class PlatformTest : public testing::Test {
 protected:
  explicit PlatformTest(ContentFiles files = {}, ShippedContent shipped = ShippedContent::Without);

  // Before the members of a derived fixture go, as the game's scenes go before its services.
  void TearDown() override { _engine.Quit(); }

  void RunFrames(int count);
  void RunSeconds(float seconds);
  // A finger goes down in one frame and up in the next.
  void Tap(Vec2 screenPoint);
  // Instantiates a template written in place.
  static Node& Spawn(std::string_view json, Node* parent = nullptr);

  LogWatch _log;
  TempFolder _content;
  TempFolder _data;
  HeadlessPlatform _platform;
  Engine _engine;
};

}  // namespace hexfold
