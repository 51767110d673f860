#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/headless/temp_folder.hpp"
#include "playtest/driver.hpp"
#include "support/log_watch.hpp"

namespace hexfold {

// The whole game, played through playtest's driver on a fresh data folder. Any error in the log that the test does
// not take from `_log` fails it.
//
//   Overlay("settings/EnergyConfig.json", R"({"starterEnergy": 1})");
//   Launch();
//   Do("tap playButton; settle");
//   EXPECT_EQ(State()["energy"], 0);
class PlayTest : public testing::Test {
 protected:
  PlayTest();

  void TearDown() override { Quit(); }

  // Lays a file over the content, from the next launch on. JSON is merge-patched onto its namesake.
  void Overlay(std::string_view file, std::string_view text) const { _overlay.Write(file, text); }

  // Starts the game with `_options` and settles.
  void Launch();
  void LaunchWithoutSettling();
  // Quits normally. The device clock of the next launch goes on from here.
  void Quit();
  void Relaunch(double secondsAway = 0);

  // Runs commands, separated by ";", and gives the last answer. A command that fails ends the test.
  Json Do(std::string_view commands);
  Json State() { return Driver().State(); }
  // The names of the bus events since the last call.
  std::vector<std::string> Events() { return Do("events")["events"]; }
  std::vector<std::string> Texts() { return State()["texts"]; }

  playtest::Driver& Driver() { return _driver.value(); }
  HeadlessPlatform& Platform() { return Driver().Platform(); }

  LogWatch _log;
  TempFolder _data;
  playtest::Options _options;

 private:
  TempFolder _overlay;
  std::optional<playtest::Driver> _driver;
};

}  // namespace hexfold
