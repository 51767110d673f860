/*
 * Pairs the scene's renderer with the debug overlay, and remembers the overlay's fingerprint at
 * each draw to notice changes.
 */
#include "engine/window/window_picture.hpp"

#include "engine/debug_ui/debug_ui.hpp"

namespace hexfold::inline engine {

// The renderer comes first because `||` would otherwise skip its Collect whenever the overlay had
// changed.
bool WindowPicture::Collect() { return _renderer.Collect() || DebugUi::Current().Fingerprint() != _drawnDebugUi; }

void WindowPicture::Draw(const Viewport& viewport) {
  const DebugUi& debugUi = DebugUi::Current();
  _renderer.Draw(viewport);
  if (const ImDrawData* overlay = debugUi.Picture()) _renderer.DrawDebugUi(*overlay, viewport);
  _drawnDebugUi = debugUi.Fingerprint();
}

}  // namespace hexfold::inline engine
