/*
 * Plays particle systems for set times and checks their particles, their pixels and when Stopped
 * is raised, which Make counts in _stops.
 */
#include "engine/graphics/particle_system.hpp"

#include "support/picture_test.hpp"

namespace hexfold {
namespace {

class ParticleTest : public PictureTest {
 protected:
  ParticleSystem& Make(std::string_view json) {
    auto& system = *Show(json).Find<ParticleSystem>();
    system.Stopped.Add(&system, [this] { ++_stops; });
    return system;
  }

  int _stops = 0;
};

TEST_F(ParticleTest, ABurstFliesAsAuthoredAndTheStopWaitsForTheSystemsBelow) {
  ParticleSystem& system = Make(R"({
    "ParticleSystem": {"sprites": ["square"], "colors": ["#FF0000"], "burst": 3, "lifetime": 0.6, "speed": 200,
                       "direction": 0, "spread": 0, "size": 20},
    "children": {"late": {"ParticleSystem": {"sprites": ["square"], "burst": 1, "delay": 0.7, "lifetime": 0.3}}}})");
  // A copy of the generator before playing. If the next numbers still agree at the end, the
  // particles have drawn none from gameplay.
  const Random gameplay = GameplayRandom();
  system.Play();
  RunSeconds(0.5F);
  Shoot();
  EXPECT_EQ(system.ParticleCount(), 3);
  // Half a second at speed 200 is 100 units, and without spread the whole burst is there.
  EXPECT_TRUE(IsNear(At(100, 0), kRed));
  EXPECT_TRUE(IsNear(At(0, 0), kBlack));

  RunSeconds(0.4F);
  // At 0.9 seconds the burst is gone, but the child's particle, born at 0.7, lives until 1.0.
  EXPECT_EQ(_stops, 0);
  RunSeconds(1);
  EXPECT_EQ(_stops, 1);
  EXPECT_EQ(GameplayRandom().Next(), Random(gameplay).Next());
}

TEST_F(ParticleTest, ALoopKeepsItsRateUntilItIsStopped) {
  ParticleSystem& system = Make(
      R"({"ParticleSystem": {"sprites": ["square"], "playOnEnable": true, "rate": 20, "duration": 0.3, "loop": true}})");
  RunSeconds(3);
  EXPECT_NEAR(static_cast<double>(system.ParticleCount()), 20, 1);
  system.Stop();
  RunSeconds(0.5F);
  // A steady 20 at 20 a second means a life of about one second, so half are left after half a
  // second.
  EXPECT_NEAR(static_cast<double>(system.ParticleCount()), 10, 1);
  EXPECT_EQ(_stops, 0);

  system.Stop(ParticleStop::StopEmittingAndClear);
  RunFrames(1);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(_stops, 1);
}

}  // namespace
}  // namespace hexfold
