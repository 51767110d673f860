#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/describe.hpp"
#include "engine/tasks/cancellation.hpp"

namespace hexfold::meta {

// A window's template has the name of its type.
BOOST_DEFINE_ENUM_CLASS(WindowType, Bank, Settings, Pause, Offer, EnterLevel, InCorePopup, Win, Continue, GameOver,
                        RestartRound, LeaveRound)
// From back to front.
BOOST_DEFINE_ENUM_CLASS(WindowLayer, Main, Popup, Overlay)
// Queue waits until no window is current. Replace and Overlay both close the current one: windows never stack.
BOOST_DEFINE_ENUM_CLASS(WindowQueueMode, Replace, Queue, Overlay)
BOOST_DEFINE_ENUM_CLASS(WindowAnimationType, Instant, Fade, ScaleIn)

// What a window is handed when it is shown.
class IWindowData {
 public:
  virtual ~IWindowData() = default;

  // Names the kind of data.
  virtual std::string_view Tag() const = 0;
};

// For the windows that take no data.
class WindowDataNull final : public IWindowData {
 public:
  std::string_view Tag() const override { return "Empty Data"; }
};

using WindowDataPtr = std::shared_ptr<const IWindowData>;

struct ShowWindowRequest {
  static constexpr float kDefaultShadowOpacity = 0.8F;

  ShowWindowRequest(std::string assetKey, WindowQueueMode queueMode, WindowDataPtr data,
                    std::optional<WindowAnimationType> animationOverride = {}, bool blockOthers = true,
                    float shadowOpacity = kDefaultShadowOpacity)
      : AssetKey(std::move(assetKey)),
        QueueMode(queueMode),
        AnimationOverride(animationOverride),
        BlockOthers(blockOthers),
        ShadowOpacity(shadowOpacity),
        Data(std::move(data)) {}

  ShowWindowRequest(WindowType type, WindowQueueMode queueMode, WindowDataPtr data = std::make_shared<WindowDataNull>(),
                    std::optional<WindowAnimationType> animationOverride = {}, bool blockOthers = true,
                    float shadowOpacity = kDefaultShadowOpacity)
      : ShowWindowRequest(ToString(type), queueMode, std::move(data), animationOverride, blockOthers, shadowOpacity) {}

  std::string AssetKey;
  WindowQueueMode QueueMode;
  std::optional<WindowAnimationType> AnimationOverride;
  // Whether the shadow behind the window stops touches.
  bool BlockOthers;
  float ShadowOpacity;
  WindowDataPtr Data;
  // Cancelling it withdraws the request, or closes the window if it is up by then.
  CancellationToken Cancellation;
};

}  // namespace hexfold::meta
