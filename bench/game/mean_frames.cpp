#include <algorithm>
#include <map>

#include "foundation/values/coords.hpp"
#include "game/scenarios.hpp"
#include "game/stage.hpp"

namespace hexfold::bench {

namespace {

constexpr int kBoardSide = 7;
constexpr OffsetCoord kCentre{3, 3};
constexpr int kCascadeSteps = 5;
constexpr int kRepeats = 3;

OffsetCoord FromCentre(int direction, int steps) {
  CubeCoord place = kCentre.ToCubeEvenQ();
  for (int step = 0; step < steps; ++step) place = place.Neighbor(direction);
  return place.ToOffsetEvenQ();
}

OffsetCoord Trigger() { return FromCentre(kCascadeSteps, 1); }

// Only the centre is free. Lines of 1, 4, 16, 64 and 256 point at it, so the 1 that moves in merges with each in turn.
// The other cells are 2, 8 and 32, with no two alike side by side.
void FillBoard(playtest::Driver& driver) {
  std::map<OffsetCoord, int> cells;
  for (int column = 0; column < kBoardSide; ++column) {
    for (int row = 0; row < kBoardSide; ++row) {
      const CubeCoord cube = OffsetCoord{column, row}.ToCubeEvenQ();
      cells[{column, row}] = 2 << 2 * ((cube.x - cube.y + 3 * kBoardSide) % 3);
    }
  }
  for (int step = 0; step < kCascadeSteps; ++step) {
    for (int distance = 1; distance <= kBoardSide / 2; ++distance) cells[FromCentre(step, distance)] = 1 << 2 * step;
  }
  cells[Trigger()] = 1;
  cells.erase(kCentre);

  std::string command = "cells";
  for (const auto& [tile, number] : cells) command += Format(" {0},{1}={2}", tile.Col, tile.Row, number);
  Perform(driver, command);
  driver.Settle();
}

void RunCascade(playtest::Driver& driver) {
  Perform(driver, Format("drag {0} {1} {2} {3}", Trigger().Col, Trigger().Row, kCentre.Col, kCentre.Row));
  driver.Settle();
  if (driver.State()["cells"][Format("{0},{1}", kCentre.Col, kCentre.Row)] != 1 << 2 * kCascadeSteps) {
    throw std::runtime_error("the cascade did not run to its end");
  }
}

void OpenAndClosePause(playtest::Driver& driver) {
  for (const char* line : {"tap pauseButton", "settle", "tap continueButton", "settle"}) Perform(driver, line);
}

Json Summarize(const std::vector<FrameCost>& frames) {
  if (frames.empty()) throw std::runtime_error("no frame was drawn");
  const auto mean = [&frames](double FrameCost::* figure) {
    double sum = 0;
    for (const FrameCost& frame : frames) sum += frame.*figure;
    return sum / static_cast<double>(frames.size());
  };
  return {{"frames", frames.size()},
          {"frame_ms", mean(&FrameCost::WallMs)},
          {"processor_ms", mean(&FrameCost::ProcessorMs)},
          {"own_ms", mean(&FrameCost::OwnMs)},
          {"draw_calls", std::ranges::max(frames, {}, &FrameCost::DrawCalls).DrawCalls}};
}

// Frames that are not drawn would flatter the mean, so they do not count. Nor do those of a first run, in which the
// atlas is uploaded and the shaders are compiled.
Json MeasureOnFullBoard(playtest::Driver& driver, std::string_view level, void (*action)(playtest::Driver&)) {
  Stage stage(driver);
  Perform(driver, Format("play {0}", level));
  std::vector<FrameCost> drawn;
  for (int run = 0; run <= kRepeats; ++run) {
    stage.IsDrawing = false;
    FillBoard(driver);
    stage.TakeFrames();
    stage.IsDrawing = true;
    action(driver);
    if (run > 0) std::ranges::copy_if(stage.TakeFrames(), std::back_inserter(drawn), &FrameCost::IsChanged);
  }
  return Summarize(drawn);
}

}  // namespace

Json MeasureCascade(playtest::Driver& driver) { return MeasureOnFullBoard(driver, "bench_plain", RunCascade); }

Json MeasureGravity(playtest::Driver& driver) {
  return MeasureOnFullBoard(driver, "bench_gravity", [](playtest::Driver& game) { game.Wait(1); });
}

Json MeasureWindow(playtest::Driver& driver) { return MeasureOnFullBoard(driver, "bench_plain", OpenAndClosePause); }

}  // namespace hexfold::bench
