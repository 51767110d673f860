/*
 * Decides how much of the collected picture to draw and hands it to the GL backend. `Collect`
 * fills the draw list and its grid, which `Draw` compares with two older grids: the picture last
 * drawn decides between a partial and a full drawing, and the kept picture decides which areas to
 * renew. The backend is made on first use, so collecting needs no GL context.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cstring>

#include "engine/content/content_library.hpp"
#include "engine/render/atlas_format.hpp"
#include "engine/render/debug_ui_picture.hpp"
#include "engine/render/gl/gl_backend.hpp"
#include "engine/render/scene_picture.hpp"

namespace hexfold::inline engine {

namespace {

constexpr int kMostDrawCalls = 20;
constexpr int kMostAreas = 6;
// With more of the screen to draw than this, copying the kept picture costs more than it saves.
constexpr float kLargestPartialShare = 0.7F;

float ShareOf(const std::vector<Rect>& areas, Vec2 screenSize) {
  float pixels = 0;
  for (const Rect& area : areas) pixels += area.Width * area.Height;
  return pixels / (screenSize.x * screenSize.y);
}

}  // namespace

// Defined here, where `GlBackend` and `DebugUiPicture` are complete types, as the unique pointers
// to them require.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Collect() {
  CollectScene(_picture);
  _collected.Read(_picture);
  return _collected != _drawn;
}

std::int64_t Renderer::DrawCallsMade() const { return _backend ? _backend->DrawCallsMade() : 0; }

void Renderer::Draw(const Viewport& viewport) {
  GlBackend& backend = Backend();
  // Each area may repeat all the batches, and one call is set aside for the copy to the window. 5
  // batches allow 19 / 5 = 3 areas, so at most 3 * 5 + 1 = 16 calls; 30 batches give 0, raised to
  // 1.
  const int mostAreas = std::clamp((kMostDrawCalls - 1) / std::max(DrawCalls(), 1), 1, kMostAreas);
  const float changedShare = ShareOf(_collected.DifferencesFrom(_drawn, mostAreas), _picture.ScreenSize);
  if (changedShare <= kLargestPartialShare && _picture.ScreenSize == Vec2{viewport.Width, viewport.Height}) {
    // A full drawing leaves the kept picture behind, so its areas are measured from `_kept` and
    // not from `_drawn`. An unchanged picture has no areas and is only copied.
    backend.DrawOverKept(_picture, _collected.DifferencesFrom(_kept, mostAreas), viewport);
    _kept = _collected;
  } else {
    GlBackend::Clear();
    backend.Draw(_picture, viewport);
  }
  // Set last, so that if drawing a changed picture throws, `Collect` goes on reporting a
  // difference.
  _drawn = _collected;
}

void Renderer::DrawDebugUi(const ImDrawData& data, const Viewport& viewport) {
  if (!_debugUi) _debugUi = std::make_unique<DebugUiPicture>();
  Backend().Draw(_debugUi->Convert(data, viewport), viewport);
}

std::vector<Pixel> Renderer::ReadPixels(const Viewport& viewport) {
  const std::ptrdiff_t width = viewport.Width;
  std::vector<Pixel> pixels(static_cast<std::size_t>(width * viewport.Height));
  glReadPixels(viewport.X, viewport.Y, viewport.Width, viewport.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL gives the bottom row first. Of three rows, the first and last are swapped and the middle
  // one stays.
  for (int row = 0; row < viewport.Height / 2; ++row) {
    const auto start = pixels.begin() + row * width;
    std::swap_ranges(start, start + width, pixels.end() - (row + 1) * width);
  }
  for (Pixel& pixel : pixels) pixel.A = 255;
  return pixels;
}

GlBackend& Renderer::Backend() {
  if (!_backend) _backend = std::make_unique<GlBackend>();
  return *_backend;
}

std::vector<Pixel> LoadAppIcon() {
  const ContentLibrary& library = ContentLibrary::Current();
  const std::string bytes = library.ReadBytes(library.Resolve("app_icon", ".rgba"));
  std::vector<Pixel> pixels(std::size_t{kAppIconSize} * kAppIconSize);
  // The file is bare pixels with no header, so its size is all there is to check, and the copy
  // below relies on it.
  if (bytes.size() != pixels.size() * sizeof(Pixel)) throw ContentError("app_icon.rgba: the file is damaged");
  std::memcpy(pixels.data(), bytes.data(), bytes.size());
  return pixels;
}

}  // namespace hexfold::inline engine
