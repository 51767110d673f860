#pragma once

#include "engine/render/renderer.hpp"

namespace hexfold::inline engine {

// Turns Dear ImGui's picture into a draw list, which the backend draws like any other.
class DebugUiPicture {
 public:
  const DrawList& Convert(const ImDrawData& data, const Viewport& viewport);

 private:
  void RefreshFont();

  DrawList _list;
  Material _material;
  const void* _fontPixels = nullptr;
};

}  // namespace hexfold::inline engine
