/*
 * Works out the screen insets, from a list of device overrides where an entry matches and from the
 * platform's safe area otherwise. Initialize creates a watcher that holds the current values and
 * schedules a refresh on resume, on focus and when size or orientation changes. Refresh measures
 * again and signals only what differs. Refresh needs the watcher to exist, while the plain queries
 * fall back to defaults without it.
 */
#include "foundation/safe_area/safe_area_info.hpp"

#include <algorithm>
#include <optional>

#include "engine/content/read.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::inline foundation {

namespace {

constexpr std::string_view kOverridesAddress = "SafeAreaNotchOverrides";

// Left and right are shares of the screen's width, top and bottom of its height.
using NotchInsetFractions = EdgeInsets;

struct NotchOverrideEntry {
  bool Matches(const std::string& model) const {
    return std::ranges::any_of(Match, [&model](const std::string& part) {
      // One matching part is enough, and case is ignored. An empty part is skipped because it
      // would be found in every model name.
      return !part.empty() && ToLowerAscii(model).find(ToLowerAscii(part)) != std::string::npos;
    });
  }

  // An entry may leave orientations out. The empty result makes Measure use the platform's safe
  // area for those, even on a listed device.
  std::optional<NotchInsetFractions> For(ScreenOrientation orientation) const {
    switch (orientation) {
      case ScreenOrientation::Portrait:
        return Portrait;
      case ScreenOrientation::PortraitUpsideDown:
        return PortraitUpsideDown;
      case ScreenOrientation::LandscapeLeft:
        return LandscapeLeft;
      case ScreenOrientation::LandscapeRight:
        return LandscapeRight;
      default:
        return std::nullopt;
    }
  }

  std::vector<std::string> Match;
  std::optional<NotchInsetFractions> Portrait;
  std::optional<NotchInsetFractions> PortraitUpsideDown;
  std::optional<NotchInsetFractions> LandscapeLeft;
  std::optional<NotchInsetFractions> LandscapeRight;

  HEXFOLD_FIELDS(NotchOverrideEntry, Match, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)
};

struct NotchOverridesFile : Asset {
  std::vector<NotchOverrideEntry> Devices;

  HEXFOLD_FIELDS(NotchOverridesFile, Devices)
};

// An empty entry when the device is not listed.
NotchOverrideEntry LookUpOverride() {
  // Having no overrides file is a normal case, so it gives no warning.
  if (!AssetExists<NotchOverridesFile>(kOverridesAddress)) return {};
  try {
    const auto file = LoadAsset<NotchOverridesFile>(kOverridesAddress);
    // The first match wins, so an entry for a longer, more specific name must stand before one
    // whose part it contains.
    for (const NotchOverrideEntry& entry : file->Devices) {
      if (entry.Matches(SafeAreaInfo::GetDeviceIdentifier())) return entry;
    }
  } catch (const ContentError& error) {
    Log::Warning("[SafeAreaInfo] Failed to parse SafeAreaNotchOverrides.json: {0}", error.what());
  }
  return {};
}

// Also holds all that is known, so that nothing of it outlasts a run.
class SafeAreaWatcher : public Component, public Ambient<SafeAreaWatcher> {
 public:
  // Member initializers run before this body, so the override is already looked up when the first
  // measurement needs it.
  SafeAreaWatcher() { Measure(); }

  void Measure() {
    const Screen& screen = Screen::Current();
    const Vec2 size = screen.Size;
    Orientation = screen.Orientation;
    if (const auto share = _matchedOverride.For(Orientation)) {
      // Shares become pixels here: a top share of 0.05 on a screen 2000 high gives 100.
      Insets = {share->Left * size.x, share->Top * size.y, share->Right * size.x, share->Bottom * size.y};
    } else {
      const Rect& safe = screen.SafeArea;
      // The safe area is measured from the bottom left, the insets from each edge. With height
      // 2400, Y 60 and a safe height of 2250, the top inset is 2400 - 2310 = 90 and the bottom one
      // 60.
      Insets = {safe.X, size.y - safe.Max().y, size.x - safe.Max().x, safe.Y};
    }
  }

  SafeAreaInsets Insets;
  ScreenOrientation Orientation{};

 protected:
  void OnStarted() override {
    IPlatform::Current().PauseChanged.Add(this, [this](bool isPaused) {
      if (!isPaused) RefreshNextFrame().Forget();
    });
    IPlatform::Current().FocusChanged.Add(this, [this](bool hasFocus) {
      if (hasFocus) RefreshNextFrame().Forget();
    });
    _lastSize = Screen::Current().Size;
    RefreshNextFrame().Forget();
  }

  void OnUpdate() override {
    const Screen& screen = Screen::Current();
    // A change during a pending refresh is not lost: the stored size stays as it was, so a later
    // update still sees the difference.
    if (_refreshScheduled || (screen.Orientation == Orientation && screen.Size == _lastSize)) return;
    _lastSize = screen.Size;
    RefreshNextFrame().Forget();
  }

 private:
  // Platforms report the new safe area a frame after the new size.
  Task<> RefreshNextFrame() {
    _refreshScheduled = true;
    co_await NextFrame();
    // Cleared before the refresh, so an exception out of it could not leave the flag set and block
    // the checks in OnUpdate.
    _refreshScheduled = false;
    SafeAreaInfo::Refresh();
  }

  // Looked up once per watcher; later measurements only pick the orientation from it.
  NotchOverrideEntry _matchedOverride = LookUpOverride();
  bool _refreshScheduled = false;
  Vec2 _lastSize{0};
};

}  // namespace

void SafeAreaInfo::Initialize() {
  Node& node = Node::Create("SafeAreaInfoWatcher");
  // The watcher holds the measured values, so it has to survive scene changes.
  World::Current().KeepAcrossLoads(node);
  node.Add<SafeAreaWatcher>();
}

void SafeAreaInfo::Refresh() {
  // Copies taken before Measure overwrites the watcher's fields; without them there would be
  // nothing to compare.
  const SafeAreaInsets oldInsets = Insets();
  const ScreenOrientation oldOrientation = CurrentOrientation();
  SafeAreaWatcher::Current().Measure();
  if (Insets() != oldInsets) InsetsChanged.Raise(Insets(), CurrentOrientation());
  // Both signals carry both values. A rotation that changes both raises the insets first, and one
  // that leaves the insets equal raises only this.
  if (CurrentOrientation() != oldOrientation) OrientationChanged.Raise(Insets(), CurrentOrientation());
}

SafeAreaInsets SafeAreaInfo::Insets() {
  return SafeAreaWatcher::Exists() ? SafeAreaWatcher::Current().Insets : SafeAreaInsets{};
}

ScreenOrientation SafeAreaInfo::CurrentOrientation() {
  return SafeAreaWatcher::Exists() ? SafeAreaWatcher::Current().Orientation : ScreenOrientation::Unknown;
}

std::string SafeAreaInfo::GetDeviceIdentifier() { return IPlatform::Current().Device().Model; }

}  // namespace hexfold::inline foundation
