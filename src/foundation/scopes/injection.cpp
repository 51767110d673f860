#include "foundation/scopes/injection.hpp"

#include <stdexcept>

namespace hexfold::inline foundation {

void InjectFromApplication(Node& node) {
  if (!ApplicationScope::Exists()) throw std::logic_error("The application scope has not been built.");
  ApplicationScope::Current().Inject(node);
}

void InjectFromRound(Node& node) {
  if (!RoundScope::Exists()) throw std::logic_error("The round scope has not been built.");
  RoundScope::Current().Inject(node);
}

}  // namespace hexfold::inline foundation
