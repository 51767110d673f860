/*
 * Holds a picture in a renderbuffer behind a framebuffer and blits it, unscaled, into the window.
 * Bind must come before CopyToWindow, and gives the buffer new storage only when the size changes.
 */
#include "engine/render/gl/gl_kept_picture.hpp"

namespace hexfold::inline engine {

void GlKeptPicture::Bind(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  glBindRenderbuffer(GL_RENDERBUFFER, _pixels.Get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels.Get());
}

void GlKeptPicture::CopyToWindow(const Viewport& viewport) const {
  // Only the drawing side moves to the window; the blit still reads from the framebuffer that Bind
  // attached to both sides.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, _width, _height, viewport.X, viewport.Y, viewport.X + _width, viewport.Y + _height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hexfold::inline engine
