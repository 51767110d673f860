#pragma once

// The event bus. Senders and listeners share only the kinds and the payload records.
//
//   void Goals::OnStart();
//   void Goals::OnScoreUpdated(const ScoreUpdatedEvent& update);
//
//   events.AddEventListeners(CustomEventType::Start, this, &Goals::OnStart);
//   events.AddEventListeners(CustomEventType::ScoreUpdated, this, &Goals::OnScoreUpdated);
//   events.DispatchEvent(CustomEventType::ScoreUpdated, ScoreUpdatedEvent{.Score = 80});
//
// Delivery is synchronous, in the order of registration. A dispatch reaches only the handlers that take exactly its
// static payload type, or no payload when it has none. A handler added during a dispatch waits for the next one; a
// handler removed during a dispatch still runs in it. A handler that throws is logged, and the others still run.
//
// A handler whose target is an `Object` ends with it, at once. Any other target must remove its handlers itself.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/objects/signal.hpp"
#include "foundation/events/event_type.hpp"

namespace hexfold::inline foundation {

// Listens for as long as it exists. For a coroutine that waits on the bus.
using Subscription = std::unique_ptr<Object>;

class IEventManager {
 public:
  virtual ~IEventManager() = default;

  // The same method of the same target is refused with a warning.
  template <class Target, class Method>
  void AddEventListeners(CustomEventType kind, Target* target, Method method) {
    Add(kind, Bind(target, method));
  }
  template <class Target, class Method>
  void RemoveEventListeners(CustomEventType kind, Target* target, Method method) {
    Remove(kind, Bind(target, method));
  }

  // `Subscribe(kind, [] {})`, or `Subscribe<RoundLostEvent>(kind, [](const RoundLostEvent&) {})`.
  template <class Payload = void, class Listener>
  [[nodiscard]] Subscription Subscribe(CustomEventType kind, Listener listener) {
    auto subscription = std::make_unique<Object>();
    Add(kind, Handler{.Payload = &typeid(Payload),
                      .Target = subscription.get(),
                      .Lifetime = subscription->Lifetime(),
                      .Method = listener,
                      .IsSameMethod = [](const std::any&) { return true; },
                      .Call = Erase<Payload>(listener)});
    return subscription;
  }

  void DispatchEvent(CustomEventType kind) { Dispatch(kind, typeid(void), nullptr); }
  template <class Payload>
  void DispatchEvent(CustomEventType kind, const Payload& payload) {
    Dispatch(kind, typeid(Payload), &payload);
  }

 protected:
  struct Handler {
    bool operator==(const Handler& other) const { return Target == other.Target && IsSameMethod(other.Method); }

    const std::type_info* Payload;
    const void* Target;
    CancellationToken Lifetime;
    std::any Method;
    std::function<bool(const std::any&)> IsSameMethod;
    std::function<void(const void*)> Call;
  };

  virtual void Add(CustomEventType kind, Handler handler) = 0;
  virtual void Remove(CustomEventType kind, const Handler& handler) = 0;
  virtual void Dispatch(CustomEventType kind, const std::type_info& type, const void* payload) = 0;

 private:
  // Only their result types matter: a pointer to what the method takes.
  template <class Method>
  static void* PayloadOf(Method);
  template <class Result, class Class, class Parameter>
  static std::remove_cvref_t<Parameter>* PayloadOf(Result (Class::*)(Parameter));
  template <class Result, class Class, class Parameter>
  static std::remove_cvref_t<Parameter>* PayloadOf(Result (Class::*)(Parameter) const);

  template <class Payload, class Listener>
  static std::function<void(const void*)> Erase(Listener listener) {
    return [listener]([[maybe_unused]] const void* payload) {
      if constexpr (std::is_void_v<Payload>) {
        static_cast<void>(listener());
      } else {
        static_cast<void>(listener(*static_cast<const Payload*>(payload)));
      }
    };
  }

  template <class Target, class Method>
  static Handler Bind(Target* target, Method method) {
    using Payload = std::remove_pointer_t<decltype(PayloadOf(method))>;
    CancellationToken lifetime;
    if constexpr (std::is_base_of_v<Object, Target>) lifetime = target->Lifetime();
    const auto isSameMethod = [method](const std::any& other) {
      const auto* same = std::any_cast<Method>(&other);
      return same != nullptr && *same == method;
    };
    return {&typeid(Payload), target, lifetime, method, isSameMethod, Erase<Payload>(std::bind_front(method, target))};
  }
};

class EventManager final : public IEventManager {
 public:
  // Raised before the handlers of every dispatch, for tools that follow the game.
  Signal<CustomEventType> Dispatching;

 private:
  using Handlers = std::vector<Handler>;

  void Add(CustomEventType kind, Handler handler) override;
  void Remove(CustomEventType kind, const Handler& handler) override;
  void Dispatch(CustomEventType kind, const std::type_info& type, const void* payload) override;

  Handlers& Rewrite(CustomEventType kind, const std::type_info& type);

  // A list is replaced, never changed, so a dispatch's snapshot costs only a reference count.
  std::map<std::pair<CustomEventType, std::type_index>, std::shared_ptr<const Handlers>> _handlers;
};

}  // namespace hexfold::inline foundation
