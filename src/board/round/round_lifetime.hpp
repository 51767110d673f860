#pragma once

#include "engine/objects/signal.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// The cancellation of everything that belongs to one round, so that nothing of it acts on the next round or on the
// main screen. It is the round scope's first listener to `Start`.
class RoundLifetime : public Object {
 public:
  explicit RoundLifetime(IEventManager& events) {
    events.AddEventListeners(CustomEventType::Start, this, &RoundLifetime::Begin);
  }

  // Cancelled when the round is left or the next one starts; a win or a loss alone leaves it be.
  const CancellationToken& Token() const { return _source.Token(); }

  void End() {
    if (Token().IsCancelled()) return;
    _source.Cancel();
    Ended.Raise();
  }

  // Raised once the token has been cancelled.
  Signal<> Ended;

 private:
  void Begin() {
    End();
    _source.Renew();
  }

  CancellationSource _source;
};

}  // namespace hexfold::board
