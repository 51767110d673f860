#pragma once

#include <cstddef>

#include "engine/render/renderer.hpp"

namespace hexfold::inline engine {

// What a window shows: the scene tree, and the debug interface above it.
class WindowPicture {
 public:
  // Takes this frame's picture, and tells whether it differs from the one last drawn.
  bool Collect();
  void Draw(const Viewport& viewport);
  std::int64_t DrawCallsMade() const { return _renderer.DrawCallsMade(); }

 private:
  Renderer _renderer;
  std::size_t _drawnDebugUi = 0;
};

}  // namespace hexfold::inline engine
