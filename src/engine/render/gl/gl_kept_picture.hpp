#pragma once

#include "engine/render/gl/gl_name.hpp"
#include "engine/render/renderer.hpp"

namespace hexfold::inline engine {

// A framebuffer that keeps its pixels from one frame to the next, which a window's does not.
class GlKeptPicture {
 public:
  // Drawing goes here from now on. The pixels are lost when the size is a new one.
  void Bind(int width, int height);
  // Clears the window around the viewport. Drawing goes to the window again.
  void CopyToWindow(const Viewport& viewport) const;

 private:
  GlRenderbuffer _pixels;
  GlFramebuffer _framebuffer;
  int _width = 0;
  int _height = 0;
};

}  // namespace hexfold::inline engine
