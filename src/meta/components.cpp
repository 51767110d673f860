/*
 * Registers nothing: this layer's hook leaves the registry as it is.
 */
#include "meta/components.hpp"

namespace hexfold::meta {

void RegisterMetaComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::meta
