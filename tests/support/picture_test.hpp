#pragma once

#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/window/gl_window.hpp"
#include "support/platform_test.hpp"

namespace hexfold {

// A black square screen, one pixel to a unit, that is really drawn, with the game's own art and shaders.
class PictureTest : public PlatformTest {
 protected:
  static constexpr int kSide = 400;

  explicit PictureTest(ContentFiles files = {});

  // Instantiates a template written in place on the screen's canvas.
  Node& Show(std::string_view json) { return Spawn(json, _canvas.Get()); }
  // Runs a frame and draws it.
  void Shoot();
  // A pixel of the last shot, counted from the middle of the screen with y up.
  Pixel At(int x, int y) const;
  int CountNear(Pixel color) const;

  Ref<Node> _canvas;
  GlWindow _window = GlWindow::Offscreen(Vec2{kSide});
  Renderer _renderer;
  std::vector<Pixel> _shot;
};

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Equal but for the rounding of filters and blending.
bool AreNear(Pixel a, Pixel b);
testing::AssertionResult IsNear(Pixel actual, Pixel expected);

}  // namespace hexfold
