#pragma once

// From the scene tree to the screen. Each frame:
//
//   if (renderer.Collect() || windowWasExposed) { renderer.Draw(viewport); swap(); }
//
// Only `Draw`, `DrawDebugUi` and `ReadPixels` touch GL or the atlas's pixels. They need an OpenGL ES 3 context to be
// current, always the same one, and so does the destructor once they have been used.

#include <memory>
#include <vector>

#include "engine/render/draw_list.hpp"

struct ImDrawData;

namespace hexfold::inline engine {

class DebugUiPicture;
class GlBackend;

// Pixels of the framebuffer, from its bottom-left corner.
struct Viewport {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Takes the scene tree's picture, and tells whether it differs from the one last drawn.
  bool Collect();
  const DrawList& Picture() const { return _isDrawn ? _drawn : _collected; }
  // What the collected picture takes, whether or not it is drawn.
  int DrawCalls() const { return static_cast<int>(Picture().Batches.size()); }

  // Clears the whole framebuffer and draws the collected picture over the viewport. Throws `ContentError` without the
  // baked atlas. A shader that does not compile is logged once and draws nothing.
  void Draw(const Viewport& viewport);
  // Dear ImGui's picture, whose display covers the viewport. Its only texture is the current context's font atlas.
  void DrawDebugUi(const ImDrawData& data, const Viewport& viewport);
  // Opaque, top row first, as picture files have it.
  static std::vector<Pixel> ReadPixels(const Viewport& viewport);

 private:
  GlBackend& Backend();

  DrawList _collected;
  DrawList _drawn;
  // Whether the last collected picture has moved to `_drawn`.
  bool _isDrawn = false;
  std::unique_ptr<GlBackend> _backend;
  std::unique_ptr<DebugUiPicture> _debugUi;
};

// The window's icon: `kAppIconSize` square, straight alpha, top row first. Throws `ContentError`.
std::vector<Pixel> LoadAppIcon();

}  // namespace hexfold::inline engine
