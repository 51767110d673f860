/*
 * Expands the shared list of event kinds into a static table of names and numbers, which callers
 * view without copying.
 */
#include "foundation/events/event_type.hpp"

namespace hexfold::inline foundation {

std::span<const Enumerator> Enumerators(CustomEventType /*any*/) {
#define HEXFOLD_EVENT_KIND(name) {#name, static_cast<int>(CustomEventType::name)},
  static constexpr Enumerator kKinds[] = {HEXFOLD_EVENT_KINDS(HEXFOLD_EVENT_KIND)};
#undef HEXFOLD_EVENT_KIND
  return kKinds;
}

}  // namespace hexfold::inline foundation
