/*
 * Keeps one handler list for each pair of event kind and payload type. Adding and removing go
 * through Rewrite, which installs a fresh copy, while Dispatch holds the list it found, so
 * handlers may register, unregister or dispatch again in the middle of a delivery.
 */
#include "foundation/events/event_manager.hpp"

#include <algorithm>
#include <iterator>

#include "engine/base/log.hpp"

namespace hexfold::inline foundation {

void EventManager::Add(CustomEventType kind, Handler handler) {
  // Refers to the static type record, not to the handler, so it stays valid after the handler is
  // moved below.
  const std::type_info& type = *handler.Payload;
  Handlers& handlers = Rewrite(kind, type);
  if (std::ranges::find(handlers, handler) == handlers.end()) {
    handlers.push_back(std::move(handler));
  } else if (type == typeid(void)) {
    Log::Warning("Handler for event {0} has already been added.", kind);
  } else {
    Log::Warning("Handler for event {0} with type {1} has already been added.", kind, ShortTypeName(type));
  }
}

void EventManager::Remove(CustomEventType kind, const Handler& handler) {
  std::erase(Rewrite(kind, *handler.Payload), handler);
}

void EventManager::Dispatch(CustomEventType kind, const std::type_info& type, const void* payload) {
  // Raised before the lookup, so tools also hear of events that have no handler.
  Dispatching.Raise(kind);
  const auto found = _handlers.find({kind, type});
  if (found == _handlers.end()) return;

  const auto snapshot = found->second;
  for (const Handler& handler : *snapshot) {
    // Tested right before each call, because an earlier handler in this same dispatch may have
    // destroyed the target.
    if (handler.Lifetime.IsCancelled()) continue;
    try {
      handler.Call(payload);
    } catch (const std::exception& error) {
      const std::string fullText = Format("{0}: {1}", ShortTypeName(typeid(error)), error.what());
      if (type == typeid(void)) {
        Log::Error("Error while invoking event {0}: {1}", kind, fullText);
      } else {
        Log::Error("Error while invoking event {0} with type {1}: {2} : function {3} {4}\n {5}", kind,
                   ShortTypeName(type), error.what(), ShortTypeName(handler.Method.type()), "hexfold", fullText);
      }
    }
  }
}

// Installs a copy of the list to change. Handlers of dead targets are left out: a new object may have their address.
EventManager::Handlers& EventManager::Rewrite(CustomEventType kind, const std::type_info& type) {
  auto& current = _handlers[{kind, type}];
  const auto copy = std::make_shared<Handlers>();
  if (current) {
    std::ranges::copy_if(*current, std::back_inserter(*copy),
                         [](const Handler& handler) { return !handler.Lifetime.IsCancelled(); });
  }
  // The map now shares ownership, which keeps the returned reference valid after the local pointer
  // is gone.
  current = copy;
  return *copy;
}

}  // namespace hexfold::inline foundation
