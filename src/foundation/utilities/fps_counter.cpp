/*
 * Collects one frame rate per update in a sliding window and draws the mean of the window over the
 * scene.
 */
#include "foundation/utilities/fps_counter.hpp"

#include <numeric>

#include <imgui.h>

#include "engine/base/format.hpp"
#include "engine/debug_ui/debug_ui.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::inline foundation {

std::string FPSCounterIMGUI::Text() const {
  // The mean is of rates, not of times: frames of 10 ms and 30 ms give 100 and 33.3, so about 67,
  // although two frames in 40 ms make 50 a second.
  const float sum = std::accumulate(_frameRates.begin(), _frameRates.end(), 0.0F);
  return Format("FPS: {0:#}", _frameRates.empty() ? 0 : sum / static_cast<float>(_frameRates.size()));
}

void FPSCounterIMGUI::OnUpdate() {
  // A frame with no elapsed time is left out, since its rate would be a division by zero.
  if (UnscaledDeltaTime() > 0) _frameRates.push_back(1 / UnscaledDeltaTime());
  if (std::ssize(_frameRates) > std::max(_maxFrames, 0)) _frameRates.pop_front();

  DebugUi::Current().Draw([this] {
    const DebugFont font(18);
    ImDrawList& overlay = *ImGui::GetForegroundDrawList();
    overlay.AddRectFilled({0, 0}, {100, 25}, IM_COL32(0, 0, 0, 160), 4);
    overlay.AddText({8, 3}, IM_COL32_WHITE, Text().c_str());
  });
}

}  // namespace hexfold::inline foundation
