#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cstring>

#include "engine/content/content_library.hpp"
#include "engine/render/atlas_format.hpp"
#include "engine/render/debug_ui_picture.hpp"
#include "engine/render/gl/gl_backend.hpp"
#include "engine/render/scene_picture.hpp"

namespace hexfold::inline engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Collect() {
  CollectScene(_collected);
  _isDrawn = false;
  return !_collected.LooksLike(_drawn);
}

void Renderer::Draw(const Viewport& viewport) {
  if (!std::exchange(_isDrawn, true)) std::swap(_collected, _drawn);
  GlBackend::Clear();
  Backend().Draw(_drawn, viewport);
}

void Renderer::DrawDebugUi(const ImDrawData& data, const Viewport& viewport) {
  if (!_debugUi) _debugUi = std::make_unique<DebugUiPicture>();
  Backend().Draw(_debugUi->Convert(data, viewport), viewport);
}

std::vector<Pixel> Renderer::ReadPixels(const Viewport& viewport) {
  const std::ptrdiff_t width = viewport.Width;
  std::vector<Pixel> pixels(static_cast<std::size_t>(width * viewport.Height));
  glReadPixels(viewport.X, viewport.Y, viewport.Width, viewport.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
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
  if (bytes.size() != pixels.size() * sizeof(Pixel)) throw ContentError("app_icon.rgba: the file is damaged");
  std::memcpy(pixels.data(), bytes.data(), bytes.size());
  return pixels;
}

}  // namespace hexfold::inline engine
