/*
 * Opens an SDL window with an OpenGL ES 3 context, on the desktop or offscreen, and works out the
 * portrait area to draw in. Construction goes in a fixed order: hints, SDL itself, context
 * attributes, window, context. A failure at any of the last three throws with SDL's own message,
 * and whatever was already opened is closed again.
 */
#include "engine/window/gl_window.hpp"

#include <cstdlib>

#include <SDL.h>

#include "engine/base/c_handle.hpp"
#include "engine/base/format.hpp"
#include "engine/platform/platform.hpp"

namespace hexfold::inline engine {

namespace {

constexpr float kWidestAspect = 9.0F / 16;
constexpr std::string_view kNoDisplay = "There is no display to open a window on";
constexpr std::string_view kNoGl = "OpenGL ES 3 is not available";

[[noreturn]] void FailWithSdlError(std::string_view what) {
  throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError()));
}

class Video {
 public:
  explicit Video(bool isOffscreen) {
    // Left to choose, SDL falls back on a driver that shows nothing.
    if (isOffscreen) {
      // The override priority wins even over the environment variable for the driver, which the
      // plain hint below gives way to.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    // Leaves SIGINT and SIGTERM to the program's own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without these two hints one touch could arrive both as a finger and as a mouse, and a click
    // likewise.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithSdlError(kNoDisplay);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

Vec2 SizeForDisplay() {
  // These numbers stand if SDL cannot tell the bounds. A usable height of 1200 gives a width of
  // 540 and a height of 1080, nine tenths of the display.
  SDL_Rect usable{0, 0, 540, 1200};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int width = std::min(usable.h * 9 / 20, usable.w);
  return {width, width * 2};
}

}  // namespace

Rect PortraitViewport(Vec2 windowPixels) {
  const float height = std::max(windowPixels.y, 1.0F);
  // A 1920 by 1080 window gets a column 608 wide (607.5 rounded up) that starts at 656. The height
  // of at least 1 keeps the upper bound from falling below the lower one.
  const float width = std::clamp(windowPixels.x, 1.0F, std::ceil(height * kWidestAspect));
  return {std::floor((windowPixels.x - width) / 2), 0, width, height};
}

// Members are destroyed in reverse order: the context, then the window, and SDL shuts down last.
struct GlWindow::Handles {
  Video Driver;
  CHandle<SDL_Window, SDL_DestroyWindow> Window;
  CHandle<void, SDL_GL_DeleteContext> Context;
};

GlWindow GlWindow::OnDesktop(std::optional<Vec2> size) { return {size, false}; }

GlWindow GlWindow::Offscreen(Vec2 size) { return {size, true}; }

GlWindow::GlWindow(std::optional<Vec2> size, bool isOffscreen) : _handles(new Handles{Video(isOffscreen)}) {
  // SDL reads these attributes when it creates the window and the context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 extent = size ? *size : SizeForDisplay();
  _handles->Window.reset(SDL_CreateWindow(std::string(kProductName).c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, extent.x, extent.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_handles->Window) FailWithSdlError(kNoGl);
  _handles->Context.reset(SDL_GL_CreateContext(_handles->Window.get()));
  if (!_handles->Context) FailWithSdlError(kNoGl);
  if (isOffscreen) return;

  SDL_SetWindowMinimumSize(_handles->Window.get(), 180, 320);
  SDL_GL_SetSwapInterval(1);
  // SDL 2 may start with text input switched on.
  SDL_StopTextInput();
}

// Defined here because Handles is incomplete in the header, where the unique pointer could not
// delete it.
GlWindow::~GlWindow() = default;

Vec2 GlWindow::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_handles->Window.get(), &size.x, &size.y);
  return size;
}

Vec2 GlWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_handles->Window.get(), &size.x, &size.y);
  return size;
}

void GlWindow::SetIcon(std::vector<Pixel> pixels, int side) {
  // The surface borrows the pixels rather than copying them, so they must outlive it; as a
  // parameter they do.
  const CHandle<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(_handles->Window.get(), icon.get());
}

void GlWindow::Present() { SDL_GL_SwapWindow(_handles->Window.get()); }

}  // namespace hexfold::inline engine
