#pragma once

// From the scene tree to the screen. Each frame:
//
//   if (renderer.Collect() || windowWasExposed) { renderer.Draw(viewport); swap(); }
//
// A software rasteriser pays for every pixel of every layer. So when only a part of the picture has changed, that part
// alone is drawn, into a kept copy of the picture, and the window gets the copy.
//
// Only `Draw`, `DrawDebugUi` and `ReadPixels` touch GL or the atlas's pixels. They need an OpenGL ES 3 context to be
// current, always the same one, and so does the destructor once they have been used.

#include <memory>
#include <vector>

#include "engine/render/picture_grid.hpp"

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
  // What the whole collected picture takes, whether or not it is drawn.
  int DrawCalls() const { return static_cast<int>(_picture.Batches.size()); }
  // All the calls made so far, a copy to the window counting as one.
  std::int64_t DrawCallsMade() const;

  // Clears the whole framebuffer and draws the collected picture over the viewport. Throws `ContentError` without the
  // baked atlas. A shader that does not compile is logged once and draws nothing.
  void Draw(const Viewport& viewport);
  // Dear ImGui's picture, whose display covers the viewport. Its only texture is the current context's font atlas.
  void DrawDebugUi(const ImDrawData& data, const Viewport& viewport);
  // Opaque, top row first, as picture files have it.
  static std::vector<Pixel> ReadPixels(const Viewport& viewport);

 private:
  GlBackend& Backend();

  DrawList _picture;
  // The picture last collected, the one last drawn, and the one that the backend keeps.
  PictureGrid _collected;
  PictureGrid _drawn;
  PictureGrid _kept;
  std::unique_ptr<GlBackend> _backend;
  std::unique_ptr<DebugUiPicture> _debugUi;
};

// The window's icon: `kAppIconSize` square, straight alpha, top row first. Throws `ContentError`.
std::vector<Pixel> LoadAppIcon();

}  // namespace hexfold::inline engine
