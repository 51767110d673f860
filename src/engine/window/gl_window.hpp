#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/texture.hpp"

namespace hexfold::inline engine {

// The part of a window, in pixels, that the game fills: all of a narrow one, and a centred column of a wide one.
Rect PortraitViewport(Vec2 windowPixels);

// A window whose OpenGL ES 3 context is current. The constructors throw, with one line for the player, when there is
// no display or no such context.
class GlWindow {
 public:
  // Resizable. Without a size it is as tall as suits the display.
  static GlWindow OnDesktop(std::optional<Vec2> size);
  // Needs no display.
  static GlWindow Offscreen(Vec2 size);

  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // In the desktop's units, which events use, and in pixels. They differ on a high-DPI display.
  Vec2 Size() const;
  Vec2 PixelSize() const;
  // A square, top row first.
  void SetIcon(std::vector<Pixel> pixels, int side);
  void Present();

 private:
  struct Handles;

  GlWindow(std::optional<Vec2> size, bool isOffscreen);

  std::unique_ptr<Handles> _handles;
};

}  // namespace hexfold::inline engine
