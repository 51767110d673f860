#pragma once

#include <string>

#include "engine/objects/signal.hpp"
#include "engine/space/screen.hpp"
#include "foundation/safe_area/rect_fit.hpp"

namespace hexfold::inline foundation {

// In screen pixels.
using SafeAreaInsets = EdgeInsets;

// How far notches and rounded corners reach into the screen: from the table "SafeAreaNotchOverrides" for a device that
// is listed there, else from the platform. Until `Initialize` nothing does.
class SafeAreaInfo {
 public:
  // Once per run. Leaves a watcher in the scene tree, which refreshes the insets when they may have changed.
  static void Initialize();
  static void Refresh();

  static SafeAreaInsets Insets();
  static ScreenOrientation CurrentOrientation();
  static std::string GetDeviceIdentifier();

  static inline Signal<SafeAreaInsets, ScreenOrientation> InsetsChanged;
  static inline Signal<SafeAreaInsets, ScreenOrientation> OrientationChanged;
};

}  // namespace hexfold::inline foundation
