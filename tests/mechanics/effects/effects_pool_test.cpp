/*
 * Checks how effect instances move between the factory's idle root and the stage where they play.
 * Playing takes an idle instance or makes a new one, and a finished effect goes back under the
 * root. Counting the children of both nodes shows where the instances are.
 */
#include "mechanics/effects/effects_pool.hpp"

#include <optional>

#include "engine/scene/component_registry.hpp"
#include "mechanics/components.hpp"
#include "support/platform_test.hpp"

namespace hexfold::mechanics {
namespace {

class Effects : public PlatformTest {
 protected:
  Effects() : PlatformTest({}, ShippedContent::With) {
    // Must come before Spawn, which looks up EffectsFactory by its name in the JSON.
    RegisterMechanicsComponents(ComponentRegistry::Current());
    _factory = Spawn(R"({"EffectsFactory": {"entries": [
        {"type": "CellSpawn", "template": {"ParticleSystem": {"sprites": ["particle_hex"], "burst": 1, "lifetime": 0.5}}},
        {"type": "CellSpawn", "template": {}, "prewarm": 9},
        {"type": "CloudBurst", "template": {"ParticleSystem": {"loop": true, "duration": 1}}, "prewarm": 0}]}})")
                   .Find<EffectsFactory>();
    _pool.emplace(*_factory, _services);
  }

  std::size_t IdleCount() const { return _factory->PoolRoot().Children().size(); }
  std::size_t PlayingCount() const { return _stage.Children().size(); }
  void Play(EffectType type, int count = 1) {
    for (int i = 0; i < count; ++i) _pool->Play(type, Vec2{0}, _stage);
  }

  Node& _stage = Node::Create("stage");
  Services _services;
  Ref<EffectsFactory> _factory;
  // Declared last so that it is destroyed before the factory and the services it was built with.
  std::optional<EffectsPool> _pool;
};

TEST_F(Effects, ThePoolGrowsToTheLargestDemandAndReusesItsInstances) {
  EXPECT_EQ(_log.TakeWarnings("[EffectsFactory] Duplicate template for CellSpawn"), 1);
  // Both idle instances come from the first CellSpawn entry, which names no prewarm count. The
  // duplicate's 9 is ignored along with its template, and CloudBurst asks for 0.
  EXPECT_EQ(IdleCount(), 2U);
  // Five at once exceed the two that are idle, so the pool grows to five. The second round ends
  // with five again, which shows that they were reused.
  for (int refill = 0; refill < 2; ++refill) {
    Play(EffectType::CellSpawn, 5);
    RunSeconds(0.3F);
    EXPECT_EQ(PlayingCount(), 5U);
    RunSeconds(0.4F);
    EXPECT_EQ(IdleCount(), 5U);
  }

  // Destroys the idle instances behind the pool's back. The next Play must still put a living one
  // on the stage.
  _factory->PoolRoot().DestroyChildren();
  RunFrames(1);
  Play(EffectType::CellSpawn);
  Play(EffectType::WinConfetti);
  EXPECT_EQ(PlayingCount(), 1U);
  EXPECT_EQ(_log.TakeWarnings("[EffectsPool] No template is registered for WinConfetti"), 1);
}

TEST_F(Effects, AnEndlessEffectReturnsAtItsDeadlineAndOnlyOnce) {
  Play(EffectType::CloudBurst);
  auto* effect = _stage.FindInChildren<PooledEffect>();
  // The effect loops and would never end by itself. It is still there after 2.9 seconds and gone
  // by 3.1.
  RunSeconds(2.9F);
  EXPECT_EQ(PlayingCount(), 1U);
  RunSeconds(0.2F);
  EXPECT_EQ(PlayingCount(), 0U);

  // A second return must not list the instance as idle twice, or the two plays that follow would
  // share it and the stage would hold just one.
  effect->ReturnToPool();
  Play(EffectType::CloudBurst, 2);
  EXPECT_EQ(PlayingCount(), 2U);
}

TEST_F(Effects, AnEffectThatOutlivesThePoolFinishesAndGoes) {
  Play(EffectType::CellSpawn);
  _pool.reset();
  RunFrames(2);
  EXPECT_EQ(PlayingCount(), 1U);
  RunSeconds(1);
  // With no pool to go back to, the effect ends up neither on the stage nor under the root.
  EXPECT_EQ(PlayingCount() + IdleCount(), 0U);
}

}  // namespace
}  // namespace hexfold::mechanics
