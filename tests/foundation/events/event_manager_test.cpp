/*
 * Records what listeners hear as letters in one shared string, so a single comparison shows who
 * was called and in what order. Send dispatches and empties the string, which lets a test make
 * several dispatches in a row. The cases cover handler identity, payload types, changes made
 * during a dispatch, throwing handlers and subscriptions.
 */
#include "foundation/events/event_manager.hpp"

#include <gtest/gtest.h>

#include "foundation/events/board_events.hpp"
#include "foundation/events/meta_events.hpp"
#include "foundation/events/round_events.hpp"
#include "support/log_watch.hpp"

namespace hexfold {

namespace {

constexpr auto kKind = CustomEventType::ScoreUpdated;

struct Listener : Object {
  Listener(std::string& heard, char name) : Heard(heard), Name(name) {}

  void OnPlain() {
    Heard += Name;
    // Then runs after the letter is added, so a listener that throws or changes the list has
    // already been heard.
    if (Then) Then();
  }
  void OnOther() const { Heard += '+'; }
  void OnScore(const ScoreUpdatedEvent& event) {
    Heard += std::to_string(event.Score);
    if (Then) Then();
  }
  void OnFlag(bool /*flag*/) { Heard += '!'; }

  std::string& Heard;
  char Name;
  std::function<void()> Then;
};

class EventManagerTest : public testing::Test {
 protected:
  void Listen(Listener& listener) { _events.AddEventListeners(kKind, &listener, &Listener::OnPlain); }
  void Leave(Listener& listener) { _events.RemoveEventListeners(kKind, &listener, &Listener::OnPlain); }
  std::string Send(const auto&... payload) {
    _events.DispatchEvent(kKind, payload...);
    return std::exchange(_heard, "");
  }

  LogWatch _log;
  EventManager _events;
  std::string _heard;
  Listener _a{_heard, 'a'};
  Listener _b{_heard, 'b'};
};

TEST_F(EventManagerTest, AHandlerIsItsTargetAndItsMethod) {
  Listen(_a);
  Listen(_b);
  // The same target with the same method is refused with a warning, while the same target with
  // OnOther below is a separate handler.
  Listen(_a);
  _events.AddEventListeners(kKind, &_a, &Listener::OnOther);
  EXPECT_EQ(_log.TakeWarnings("Handler for event ScoreUpdated has already been added."), 1);
  EXPECT_EQ(Send(), "ab+");

  Leave(_a);
  Leave(_a);
  // Leaving twice is harmless, and listening again joins at the end, so the order turns from "ab+"
  // into "b+a".
  Listen(_a);
  EXPECT_EQ(Send(), "b+a");
}

TEST_F(EventManagerTest, ADispatchReachesOnlyItsOwnPayloadType) {
  Listen(_a);
  _events.AddEventListeners(kKind, &_a, &Listener::OnScore);
  _events.AddEventListeners(kKind, &_a, &Listener::OnFlag);
  EXPECT_EQ(Send(), "a");
  EXPECT_EQ(Send(ScoreUpdatedEvent{7}), "7");
  EXPECT_EQ(Send(true), "!");
  // Payload types must match exactly: an int is not converted to the bool that OnFlag takes.
  EXPECT_EQ(Send(7), "");
}

TEST_F(EventManagerTest, ChangesDuringADispatchCountFromTheNextButDestructionAtOnce) {
  Listener late{_heard, 'l'};
  std::optional<Listener> doomed{std::in_place, _heard, 'd'};
  Listen(_a);
  Listen(_b);
  Listen(*doomed);
  // Runs inside the dispatch. b has left but is still called, late has joined but must wait, and
  // doomed is skipped because its object no longer exists.
  _a.Then = [&] {
    Leave(_a);
    Leave(_b);
    Listen(late);
    doomed.reset();
  };
  EXPECT_EQ(Send(), "ab");

  // emplace builds the new listener in the same storage, so an address alone cannot tell it from
  // the destroyed one.
  Listen(doomed.emplace(_heard, 'e'));
  EXPECT_EQ(Send(), "le") << "a new object at a dead target's address is another handler";
}

TEST_F(EventManagerTest, AThrowingHandlerIsLoggedAndTheRestRun) {
  _a.Then = [] { throw std::runtime_error("broken"); };
  for (Listener* listener : {&_a, &_b}) {
    Listen(*listener);
    _events.AddEventListeners(kKind, listener, &Listener::OnScore);
  }
  EXPECT_EQ(Send(), "ab");
  EXPECT_EQ(Send(ScoreUpdatedEvent{1}), "11");
  // Plain and typed dispatches log a failure in different wordings, so each is looked for by its
  // own text.
  EXPECT_EQ(_log.TakeErrors("Error while invoking event ScoreUpdated: runtime_error: broken"), 1);
  EXPECT_EQ(_log.TakeErrors("event ScoreUpdated with type ScoreUpdatedEvent: broken : function"), 1);
}

TEST_F(EventManagerTest, ASubscriptionListensWhileItExists) {
  Subscription plain = _events.Subscribe(kKind, [this] { _heard += 's'; });
  // A typed subscription hears nothing from a dispatch without a payload, so the first Send gives
  // just "s".
  const Subscription typed = _events.Subscribe<bool>(kKind, [this](bool) { _heard += 't'; });
  EXPECT_EQ(Send(), "s");
  plain.reset();
  EXPECT_EQ(Send(), "");
  EXPECT_EQ(Send(false), "t");
}

}  // namespace

}  // namespace hexfold
