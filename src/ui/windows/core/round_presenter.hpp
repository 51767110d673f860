#pragma once

#include <utility>

#include "board/round/round_lifetime.hpp"
#include "foundation/events/event_manager.hpp"
#include "meta/windows/window_manager.hpp"

namespace hexfold::ui {

// A service of the round scope that opens a window when something happens on the bus.
class RoundPresenter : public Object {
 protected:
  RoundPresenter(IEventManager& events, meta::IWindowManager& windows, const board::RoundLifetime& round)
      : _events(events), _windows(windows), _round(round) {}

  // The window goes with the round that it was asked for in.
  Task<> ShowForRoundAsync(meta::WindowType type, meta::WindowDataPtr data, meta::WindowAnimationType animation,
                           float shadowOpacity = meta::ShowWindowRequest::kDefaultShadowOpacity) {
    meta::ShowWindowRequest request(type, meta::WindowQueueMode::Overlay, std::move(data), animation);
    request.ShadowOpacity = shadowOpacity;
    request.Cancellation = _round.Token();
    return _windows.ShowAsync(std::move(request));
  }

  IEventManager& _events;
  meta::IWindowManager& _windows;
  const board::RoundLifetime& _round;
};

}  // namespace hexfold::ui
