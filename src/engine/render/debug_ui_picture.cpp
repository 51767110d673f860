/*
 * Rewrites Dear ImGui's draw data as a DrawList that is reused from call to call, so the returned
 * reference holds only until the next Convert. RefreshFont comes first, because it makes the
 * material that the batches copy. The windows' vertices and indices are then joined into shared
 * lists, and each draw command becomes a batch with its own clip rectangle. No shapes are added,
 * so the list is for drawing whole, not for DrawList::Select.
 */
#include "engine/render/debug_ui_picture.hpp"

#include <span>

#include <imgui.h>

#include "engine/content/read.hpp"

namespace hexfold::inline engine {

namespace {

// Scales the colour by its alpha, rounding down: red 200 at alpha 128 becomes 200 * 128 / 255 =
// 100.
Pixel PremultipliedTint(ImU32 packed) {
  const ImU32 alpha = packed >> IM_COL32_A_SHIFT & 0xFFU;
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>((packed >> shift & 0xFFU) * alpha / 255); };
  return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
          static_cast<std::uint8_t>(alpha)};
}

}  // namespace

const DrawList& DebugUiPicture::Convert(const ImDrawData& data, const Viewport& viewport) {
  RefreshFont();
  _list.Clear();
  _list.ScreenSize = {viewport.Width, viewport.Height};
  // Flips y, which grows downwards in ImGui and upwards here. With a display of 400 by 800 at
  // position 0 and a screen of 800 by 1600, the point (100, 200) lands on (200, 1200).
  const auto toScreen = [&](float x, float y) {
    return _list.ScreenSize *
           Vec2{(x - data.DisplayPos.x) / data.DisplaySize.x, 1 - (y - data.DisplayPos.y) / data.DisplaySize.y};
  };

  const Vec2 origin{viewport.X, viewport.Y};
  for (const ImDrawList* window : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
    // Each window numbers its vertices from zero, so its indices are shifted by the vertices
    // already in the list.
    const auto first = static_cast<std::uint32_t>(_list.Vertices.size());
    for (const ImDrawVert& vertex : window->VtxBuffer) {
      _list.Vertices.push_back({.Position = toScreen(vertex.pos.x, vertex.pos.y),
                                .Uv = {vertex.uv.x, vertex.uv.y},
                                .Region = {0, 0, 1, 1},
                                .Tint = PremultipliedTint(vertex.col)});
    }
    for (const ImDrawCmd& command : window->CmdBuffer) {
      for (const ImDrawIdx index : std::span(window->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        _list.Indices.push_back(first + command.VtxOffset + index);
      }
      const ImVec4& clip = command.ClipRect;
      // After the flip, ImGui's lower edge (w) is the minimum and its upper edge (y) the maximum.
      // The origin moves both from the viewport into the window.
      _material.SetVector("_Clip", {origin + toScreen(clip.x, clip.w), origin + toScreen(clip.z, clip.y)});
      // Each batch needs its own copy, since the next command sets another clip on the same
      // member.
      _list.Batches.push_back({.Custom = _material.Copy(), .IndexCount = static_cast<int>(command.ElemCount)});
    }
  }
  return _list;
}

void DebugUiPicture::RefreshFont() {
  unsigned char* alphas = nullptr;
  int width = 0;
  int height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&alphas, &width, &height);
  // The address of ImGui's pixels tells whether the font was built anew; while it stays the same,
  // the material and texture are kept.
  if (std::exchange(_fontPixels, alphas) == alphas) return;

  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i].A = alphas[i];
  _material = Material(LoadAsset<Shader>("debug_ui"));
  _material.SetTexture("_Font", std::make_shared<Texture>(width, height, std::move(pixels)));
}

}  // namespace hexfold::inline engine
