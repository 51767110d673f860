#pragma once

// How components made from templates reach the services. The application's scope lasts for the whole run; the round's
// comes with the round scene and also offers all that the application's does.

#include "engine/base/ambient.hpp"
#include "engine/scene/services.hpp"

namespace hexfold::inline foundation {

// Each composition root has one of these as a member and fills it. So may a test.
struct ApplicationScope : Services, Ambient<ApplicationScope> {};

struct RoundScope : Services, Ambient<RoundScope> {
  RoundScope() : Services(ApplicationScope::Exists() ? &ApplicationScope::Current() : nullptr) {}
};

// These call `Construct` on the node's components and on those below it. They throw while the scope does not exist.
void InjectFromApplication(Node& node);
void InjectFromRound(Node& node);

}  // namespace hexfold::inline foundation
