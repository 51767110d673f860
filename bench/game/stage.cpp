/*
 * Hooks into the driver's frame events: the watches restart as a frame starts, and when it ends
 * `FinishFrame` plays its sounds, draws its picture if drawing is on and the picture changed, and
 * stores one cost, until `TakeFrames` hands the list over.
 */
#include "game/stage.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace hexfold::bench {

Json Perform(playtest::Driver& driver, std::string_view line) {
  Json answer = driver.Run(line);
  if (!answer["ok"].get<bool>()) throw std::runtime_error(Format("{0}: {1}", line, answer["error"].get<std::string>()));
  return answer;
}

Stage::Stage(playtest::Driver& driver) : _driver(driver) {
  SDL_GL_SetSwapInterval(0);
  driver.FrameStarting.Add(this, [this] { _frameTime = {}; });
  driver.FrameEnded.Add(this, [this] { FinishFrame(); });
}

void Stage::FinishFrame() {
  _loudspeaker.Play(_driver.Platform().Audio());
  FrameCost cost{.IsChanged = _picture.Collect()};
  // Read before the picture is drawn, so this figure leaves out the drawing.
  cost.OwnMs = _frameTime.Thread.Milliseconds();

  if (IsDrawing && cost.IsChanged) {
    const glm::ivec2 size = _window.PixelSize();
    const std::int64_t callsBefore = _picture.DrawCallsMade();
    _picture.Draw({0, 0, size.x, size.y});
    cost.DrawCalls = static_cast<int>(_picture.DrawCallsMade() - callsBefore);
    // Keeps the rendering inside the measured span.
    glFinish();
    _window.Present();
  }
  cost.WallMs = _frameTime.Wall.Milliseconds();
  cost.ProcessorMs = _frameTime.Process.Milliseconds();
  _frames.push_back(cost);
}

}  // namespace hexfold::bench
