/*
 * Measures what spans the whole game: the costliest frame on a tour of the windows and shipped
 * levels, the frames drawn while there is no input, and the speed of the bot. The first takes a
 * `Stage`'s frames after every step, so that a cost is laid to the step that caused it. The second
 * counts the frames whose picture changed. The third makes no `Stage`, so it times the rounds
 * without a window or sound from here.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "engine/content/content_library.hpp"
#include "game/scenarios.hpp"
#include "game/stage.hpp"
#include "meta/windows/window_manager.hpp"
#include "playtest/round/round_access.hpp"
#include "ui/windows/popup/in_core_popup.hpp"

namespace hexfold::bench {

namespace {

// From a new player's first offer through the other windows, but for the popup and the one that a win opens.
constexpr const char* kWindowTour[] = {"tap closeButton",   "tap settingsButton", "tap closeButton",  "tap shopButton",
                                       "tap closeButton",   "tap playButton",     "tap tapCatcher",   "tap pauseButton",
                                       "tap restartButton", "tap noButton",       "play bench_plain", "tap pauseButton",
                                       "tap exitButton",    "tap noButton",       "play bench_timed", "wait 5",
                                       "tap exitButton"};

// Nothing that a player does opens it.
void ShowPopup(playtest::Driver& driver) {
  Perform(driver, "play bench_gravity");
  const ui::InCorePopupWindowData popup(std::make_shared<ui::GravityInfoBlockData>(3, 1));
  playtest::AppService<IEventManager>().DispatchEvent(CustomEventType::ShowInCorePopup, popup);
  driver.Settle();
}

// Leaves out the names that begin with "bench_", such as bench_plain, which the other steps play
// by name.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> names;
  for (const std::filesystem::path address : ContentLibrary::Current().List("levels", ".json")) {
    if (std::string name = address.filename(); !name.starts_with("bench_")) names.push_back(std::move(name));
  }
  return names;
}

void PlayRound(playtest::Driver& driver, const std::string& level) {
  Perform(driver, "play " + level);
  Perform(driver, "bot 1");
}

std::ptrdiff_t CountStillFramesDrawn(playtest::Driver& driver, Stage& stage) {
  // The first hint comes after five seconds.
  constexpr float kSeconds = 3;
  stage.IsDrawing = true;
  // One frame is drawn and thrown away first. A picture collected while drawing was off still
  // counts as changed, and would be added to the still frames.
  driver.Step();
  stage.TakeFrames();
  driver.Wait(kSeconds);
  stage.IsDrawing = false;
  return std::ranges::count(stage.TakeFrames(), true, &FrameCost::IsChanged);
}

}  // namespace

Json MeasureLongestFrame(playtest::Driver& driver) {
  Stage stage(driver);
  std::set<std::string> windowsSeen;
  const auto& windows = playtest::AppService<meta::IWindowManager>();
  // Notes the current window at each frame's start, not just after each line, so that one open
  // only for a while is seen too.
  driver.FrameStarting.Add(&stage, [&] { windowsSeen.insert(windows.CurrentKey()); });

  Json longest{{"own_ms", 0}};
  const auto noteLongest = [&](std::string_view during) {
    // Taking the frames empties the list for the next step. Drawing stays off throughout, as
    // `OwnMs` is read before it anyway.
    const double milliseconds = std::ranges::max(stage.TakeFrames(), {}, &FrameCost::OwnMs).OwnMs;
    Log::Info("[Bench] {0}: {1:F2} ms", during, milliseconds);
    if (milliseconds > longest["own_ms"]) longest = {{"own_ms", milliseconds}, {"during", during}};
  };
  for (const char* line : kWindowTour) {
    Perform(driver, line);
    driver.Settle();
    noteLongest(line);
  }
  ShowPopup(driver);
  noteLongest("the popup");
  for (const std::string& level : ShippedLevels()) {
    PlayRound(driver, level);
    noteLongest(level);
  }

  // A tour that missed a window could give too low a figure, so every name in `WindowType` must
  // have been seen.
  for (const Enumerator& window : Enumerators(meta::WindowType{})) {
    if (!windowsSeen.contains(std::string(window.Name)))
      throw std::runtime_error(Format("{0} never opened", window.Name));
  }
  return longest;
}

Json MeasureStillScreens(playtest::Driver& driver) {
  Stage stage(driver);
  // Closes the first offer, so that the main screen itself is watched.
  Perform(driver, "tap closeButton");
  driver.Settle();
  const auto onMainScreen = CountStillFramesDrawn(driver, stage);
  Perform(driver, "play bench_plain");
  return {{"frames_drawn", onMainScreen + CountStillFramesDrawn(driver, stage)}};
}

Json MeasureHeadless(playtest::Driver& driver) {
  // Starts at the largest double, so that the first level's speed takes its place.
  Json slowest{{"speed", std::numeric_limits<double>::max()}};
  for (const std::string& level : ShippedLevels()) {
    const auto firstFrame = FrameClock::Current().Frame();
    const WallTime time;
    PlayRound(driver, level);
    const double seconds = static_cast<double>(FrameClock::Current().Frame() - firstFrame) * FrameClock::kFrameSeconds;
    // If the game went through 60 seconds in 500 ms, this is 1000 * 60 / 500 = 120 times real
    // time.
    const double speed = 1000 * seconds / time.Milliseconds();
    Log::Info("[Bench] {0}: {1:F0} times real time", level, speed);
    if (speed < slowest["speed"]) slowest = {{"speed", speed}, {"level", level}};
  }
  return slowest;
}

}  // namespace hexfold::bench
