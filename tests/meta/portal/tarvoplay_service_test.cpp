/*
 * Checks that a TarvoplayService follows the round's events only if Initialize() was given true:
 * of two services on one EventManager, that one turns active, inactive on the loss and active
 * again on the continue.
 */
#include "meta/portal/tarvoplay_service.hpp"

#include <gtest/gtest.h>

namespace hexfold::meta {
namespace {

TEST(TarvoplayService, FollowsTheRoundOnlyInsideAPortal) {
  EventManager events;
  TarvoplayService outside(events);
  TarvoplayService inside(events);
  outside.Initialize(false);
  inside.Initialize(true);

  events.DispatchEvent(CustomEventType::LevelReady);
  EXPECT_FALSE(outside.IsGameplayActive());
  EXPECT_TRUE(inside.IsGameplayActive());
  events.DispatchEvent(CustomEventType::RoundLost, RoundLostEvent{});
  EXPECT_FALSE(inside.IsGameplayActive());
  events.DispatchEvent(CustomEventType::RoundContinued, RoundContinuedEvent{});
  EXPECT_TRUE(inside.IsGameplayActive());
}

}  // namespace
}  // namespace hexfold::meta
