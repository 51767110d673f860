#pragma once

#include <string_view>
#include <vector>

#include "engine/window/gl_window.hpp"
#include "engine/window/window_picture.hpp"
#include "game/loudspeaker.hpp"
#include "game/stopwatch.hpp"
#include "playtest/driver.hpp"

namespace hexfold::bench {

struct FrameCost {
  // The main thread's processor time for the logic, the sound and the draw list.
  double OwnMs = 0;
  // From the start of the logic until the picture is on the screen.
  double WallMs = 0;
  // The same span in processor time, with the rasteriser's threads.
  double ProcessorMs = 0;
  int DrawCalls = 0;
  // Whether the picture differs from the last one drawn.
  bool IsChanged = false;
};

// Runs a line of a playtest script, and throws when it fails.
Json Perform(playtest::Driver& driver, std::string_view line);

// Shows and sounds the driver's game in a real window, with no pause between frames, and times each of them.
class Stage : public Object {
 public:
  explicit Stage(playtest::Driver& driver);

  // The frames since this was last asked.
  std::vector<FrameCost> TakeFrames() { return std::exchange(_frames, {}); }

  // Off, pictures are still collected but not drawn, which makes a long way to the frames of interest short.
  bool IsDrawing = false;

 private:
  struct Stopwatches {
    WallTime Wall;
    ProcessTime Process;
    ThreadTime Thread;
  };

  void FinishFrame();

  playtest::Driver& _driver;
  GlWindow _window = GlWindow::OnDesktop(Screen::Current().Size);
  WindowPicture _picture;
  Loudspeaker _loudspeaker;
  Stopwatches _frameTime;
  std::vector<FrameCost> _frames;
};

}  // namespace hexfold::bench
