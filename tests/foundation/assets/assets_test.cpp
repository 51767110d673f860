/*
 * Checks how long a loaded asset stays cached and how pooled instances come and go. Handles share
 * one cache entry, which leaves with the last of them unless a time to live keeps it longer. The
 * pool sits on top and keeps returned nodes without keeping the asset loaded.
 */
#include "foundation/assets/prefab_factory.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

class AssetsTest : public LoopTest {
 protected:
  AssetsTest() : LoopTest({{"box.json", R"({"size": [10, 10]})"}}) {}

  AssetHandle<Template> Load(AssetLoadOptions options = {}) {
    return _assets.LoadAsync<Template>("box", options).Result();
  }
  bool IsLoaded() const { return _assets.IsLoaded<Template>("box"); }
  // Expiry is judged after an explicit CleanupExpired, so the answer covers both the clock and the
  // sweep.
  bool IsLoadedAfter(float seconds) {
    RunSeconds(seconds);
    _assets.CleanupExpired();
    return IsLoaded();
  }

  AssetProvider _assets;
};

TEST_F(AssetsTest, AnAssetIsSharedAndGoesWithItsLastHandle) {
  auto first = Load();
  auto second = Load();
  const std::weak_ptr<Template> asset = first.Asset();
  EXPECT_EQ(first.Asset(), second.Asset());
  first.Dispose();
  // The repeated Dispose must count for nothing, or it would release the hold that second still
  // has.
  first.Dispose();
  EXPECT_TRUE(IsLoaded());
  second.Dispose();
  EXPECT_FALSE(IsLoaded());
  EXPECT_TRUE(asset.expired());
  EXPECT_THROW(_assets.LoadAsync<Template>("missing").Result(), ContentError);
}

TEST_F(AssetsTest, OverlappingLoadsShareOneResultOrOneFailure) {
  // The failing round comes first: the next round expects a fresh load for the same key, so a
  // failure must not stay cached.
  for (const bool fails : {true, false}) {
    CompletionSource<std::shared_ptr<Asset>> slow;
    int loads = 0;
    const auto load = [&] {
      ++loads;
      return slow.GetTask();
    };
    const auto first = _assets.LoadInternal(AssetId::FromKey<Template>("box"), load, {});
    const auto second = _assets.LoadInternal(AssetId::FromKey<Template>("box"), load, {});
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(IsLoaded());
    if (fails) {
      slow.SetException(std::make_exception_ptr(ContentError("broken")));
      EXPECT_THROW(first.Result(), ContentError);
      EXPECT_THROW(second.Result(), ContentError);
    } else {
      slow.SetResult(std::make_shared<Template>());
      EXPECT_TRUE(IsLoaded());
      EXPECT_EQ(first.Result()->Held(), second.Result()->Held());
    }
  }
}

TEST_F(AssetsTest, TheFirstLoadsTimeToLiveCountsFromThatLoadAndSparesWhatIsHeld) {
  // The returned handle dies at the end of this statement, so from here the time to live alone
  // keeps the entry.
  Load({.TtlSeconds = 2});
  EXPECT_TRUE(IsLoadedAfter(1.5F));
  Load({.TtlSeconds = 60});
  // At 2.1 seconds the first limit of 2 has passed; the second load's 60 did not extend it.
  EXPECT_FALSE(IsLoadedAfter(0.6F));

  auto held = Load({.TtlSeconds = 1});
  EXPECT_TRUE(IsLoadedAfter(2));
  held.Dispose();
  EXPECT_FALSE(IsLoadedAfter(0));
}

TEST_F(AssetsTest, AStaleHandleLeavesANewerEntryAlone) {
  auto stale = Load();
  // This drops the entry although stale still holds it, so the next Load makes a new entry under
  // the same key.
  _assets.UnloadByType<Template>();
  EXPECT_FALSE(IsLoaded());
  const auto fresh = Load();
  stale.Dispose();
  EXPECT_TRUE(IsLoaded());
}

TEST_F(AssetsTest, APoolHandsOutWhatCameBackAndClearingSparesWhatIsOnLoan) {
  PrefabFactory factory(_assets);
  Node& parent = Node::Create("parent");
  auto first = factory.InstantiateAsync("box", &parent).Result();
  auto second = factory.InstantiateAsync("box", &parent).Result();
  const Ref<Node> reused = first->Instance();
  const Ref<Node> idle = second->Instance();
  // The first instance goes back last, and the pool hands out the latest return, so third must get
  // reused while idle stays in the pool.
  second.reset();
  first.reset();
  EXPECT_FALSE(reused->IsActive() || IsLoaded());

  const auto third = factory.InstantiateAsync(AssetReference{"box"}, &parent).Result();
  EXPECT_EQ(third->Instance(), reused);
  factory.ClearPools();
  RunFrames(1);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(reused->IsActive() && reused->Parent() == &parent);
}

}  // namespace

}  // namespace hexfold
