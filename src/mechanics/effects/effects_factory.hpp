#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.hpp"

namespace hexfold::mechanics {

enum class EffectType {
  None,
  CloudBurst,
  CellDestroy,
  CellMatch,
  CellSpawn,
  PromoterActivate,
  SplitStart,
  SplitLand,
  RankUpgrade,
  RankUpgraderSpawn,
  WinConfetti,
};
HEXFOLD_ENUM(EffectType, None, CloudBurst, CellDestroy, CellMatch, CellSpawn, PromoterActivate, SplitStart, SplitLand,
             RankUpgrade, RankUpgraderSpawn, WinConfetti)

class IEffectsFactory {
 public:
  virtual ~IEffectsFactory() = default;

  // None for a kind without a template.
  virtual TemplatePtr GetTemplate(EffectType type) const = 0;
  virtual std::vector<EffectType> RegisteredTypes() const = 0;
  virtual int PrewarmCountFor(EffectType type) const = 0;
  // The parent of idle instances.
  virtual Node& PoolRoot() const = 0;
};

// The round scene's effect templates. Of two entries of one kind, the first counts.
class EffectsFactory final : public Component, public IEffectsFactory {
 public:
  struct Entry {
    EffectType Type = EffectType::None;
    TemplatePtr Template;
    // The instances made in advance.
    int Prewarm = 2;

    HEXFOLD_FIELDS(Entry, Type, Template, Prewarm)
  };

  TemplatePtr GetTemplate(EffectType type) const override;
  std::vector<EffectType> RegisteredTypes() const override;
  int PrewarmCountFor(EffectType type) const override;
  Node& PoolRoot() const override { return *_poolRoot; }

 protected:
  void OnCreated() override;

 private:
  std::vector<Entry> _entries;
  Ref<Node> _poolRoot;

  std::map<EffectType, Entry> _registered;

  HEXFOLD_FIELDS(EffectsFactory, _entries, _poolRoot)
};

}  // namespace hexfold::mechanics
