/*
 * Indexes the configured entries by kind on creation, and answers lookups from that index. Before
 * OnCreated has run, every kind looks unregistered, with a null template and a prewarm count of 0.
 */
#include "mechanics/effects/effects_factory.hpp"

#include "engine/base/log.hpp"

namespace hexfold::mechanics {

void EffectsFactory::OnCreated() {
  // PoolRoot dereferences this without a check, so a root is made when none was assigned.
  if (!_poolRoot) _poolRoot = &Node::Create("[EffectsPoolRoot]", &GetNode());
  for (const Entry& entry : _entries) {
    if (!entry.Template || entry.Type == EffectType::None) continue;
    // `emplace` leaves an existing entry alone, so the prewarm count of a duplicate is ignored
    // too.
    if (!_registered.emplace(entry.Type, entry).second) {
      Log::Warning("[EffectsFactory] Duplicate template for {0} is skipped.", entry.Type);
    }
  }
}

TemplatePtr EffectsFactory::GetTemplate(EffectType type) const {
  const auto entry = _registered.find(type);
  return entry != _registered.end() ? entry->second.Template : nullptr;
}

std::vector<EffectType> EffectsFactory::RegisteredTypes() const {
  std::vector<EffectType> types;
  types.reserve(_registered.size());
  for (const auto& [type, entry] : _registered) types.push_back(type);
  return types;
}

int EffectsFactory::PrewarmCountFor(EffectType type) const {
  const auto entry = _registered.find(type);
  return entry != _registered.end() ? entry->second.Prewarm : 0;
}

}  // namespace hexfold::mechanics
