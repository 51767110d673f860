/*
 * Moves the manual clock first, then hands the notifications its new time, with true for a frame
 * and false for sleep.
 */
#include "engine/headless/headless_platform.hpp"

namespace hexfold::inline engine {

void HeadlessPlatform::Poll() {
  _clock.AdvanceFrame();
  _notifications.AnswerRequest();
  _notifications.Deliver(_clock.UtcMilliseconds(), true);
}

void HeadlessPlatform::Sleep(std::int64_t milliseconds) {
  _clock.Advance(milliseconds);
  _notifications.Deliver(_clock.UtcMilliseconds(), false);
}

}  // namespace hexfold::inline engine
