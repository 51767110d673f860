/*
 * Builds nodes from JSON templates and checks inheritance, patches, field binding, error messages,
 * injection, reparenting and scene loads. The fixture supplies a set of small content files and
 * registers two components, and Spawn makes a node from text that may refer to them. Bad content
 * must throw a message that leads to the exact key and must leave no nodes behind.
 */
#include "engine/scene/template.hpp"

#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

struct Price : Asset {
  int Coins = 5;
  Ease Motion = Ease::Linear;
  std::vector<std::pair<int, float>> Weights;

  // Called with the source of the values, so that a failure can name the file and key.
  void Validate(const ContentValue& source) const { source.Require(Coins >= 0, "coins", "0 or more"); }

  // The names listed here become JSON keys with a small first letter, as in "coins". A field left
  // out of the content keeps its initial value.
  HEXFOLD_FIELDS(Price, Coins, Motion, Weights)
};

struct Shop : Component {
  // The reference is required and injection throws without it, while the pointer is optional and
  // is null when there is no such service. Each call is recorded, so a repeated injection would
  // show.
  void Construct(Random& random, Screen* screen) { Injections.emplace_back(&random, screen); }

  // The panel gives no value for this field. It is bound by its own name to the node closeButton,
  // found deeper in the tree under frame.
  Ref<Node> CloseButton;
  Ref<CanvasGroup> Group;
  std::shared_ptr<Price> Cost;
  std::vector<std::pair<Random*, Screen*>> Injections;

  HEXFOLD_FIELDS(Shop, CloseButton, Group, Cost)
};

// Shows its hidden child as soon as it is made, as a start that fails at once shows its notice.
struct Reveal : Component {
 protected:
  void OnCreated() override { GetNode().FindChild("hidden")->SetActive(true); }
};

class TemplateTest : public LoopTest {
 protected:
  // Some files are there to fail: twin exists in two folders and makes the short name ambiguous,
  // loop extends itself, and broken is not JSON.
  TemplateTest()
      : LoopTest({{"settings/cheap.json", R"({"weights": [[2, 0.5]]})"},
                  {"a/twin.json", "{}"},
                  {"b/twin.json", "{}"},
                  {"loop.json", R"({"extends": "loop"})"},
                  {"broken.json", "{"},
                  {"button.json", R"({"size": [100, 50], "CanvasGroup": {"alpha": 0.5}})"},
                  {"panel.json", R"({"Shop": {"cost": "cheap"}, "children": {"shadow": {},
                      "frame": {"children": {"closeButton": {"extends": "button", "position": [1, 2]}}}}})"},
                  {"scenes/A.json", R"({"children": {"a": {}, "keeper": {}}})"},
                  {"scenes/B.json", R"({"children": {"b": {}}})"},
                  {"scenes/Bad.json", R"({"children": {"b": {"colour": 1}}})"}}) {
    ComponentRegistry::Current().Add<Shop>();
    ComponentRegistry::Current().Add<Reveal>();
  }

  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const Node* root : World::Current().Roots()) names.push_back(root->Name());
    return names;
  }
};

TEST_F(TemplateTest, ExtendsEmbedsPatchesAndBindsFields) {
  // A null child removes the inherited one, and "with" patches a node by name at any depth. The
  // patch merges, so the alpha of 0.5 from the button survives beside the new interactable value.
  const Node& node = Spawn(R"({"extends": "panel", "Shop": {"group": "frame/closeButton"}, "children": {"shadow": null},
                               "with": {"closeButton": {"CanvasGroup": {"interactable": false}}}})");
  const Shop& shop = *node.Find<Shop>();
  EXPECT_EQ(node.FindChild("shadow"), nullptr);
  EXPECT_EQ(shop.CloseButton->Position(), Vec2(1, 2));
  EXPECT_EQ(shop.CloseButton->Size(), Vec2(100, 50));
  EXPECT_EQ(shop.Group->Alpha, 0.5F);
  EXPECT_FALSE(shop.Group->Interactable);
  EXPECT_EQ(shop.Cost, LoadAsset<Price>("settings/cheap")) << "an asset named by address is shared";
  EXPECT_EQ(shop.Cost->AssetName(), "cheap");
  EXPECT_EQ(shop.Cost->Coins, 5);
}

TEST_F(TemplateTest, BadContentNamesTheFileTheKeyAndWhatWasExpected) {
  // Each message holds the path to the key and what was expected there. 3000000000 is refused
  // because it exceeds 2147483647, the largest 32-bit int.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"children": {"a": {"sise": 1}}})", "test.json: children.a.sise: expected a component's name or"},
      {R"({"Shop": {"kost": 1}})", "test.json: Shop.kost: expected one of the keys closeButton, group, cost"},
      {R"({"Shop": {"cost": {"coins": 1.5}}})", "test.json: Shop.cost.coins: expected a whole number"},
      {R"({"Shop": {"cost": {"coins": 3000000000}}})", "Shop.cost.coins: expected a whole number"},
      {R"({"Shop": {"cost": {"coins": -1}}})", "test.json: Shop.cost.coins: expected 0 or more"},
      {R"({"Shop": {"cost": {"motion": "Fast"}}})", "Shop.cost.motion: expected one of Linear, InSine"},
      {R"({"Shop": {"cost": {"weights": [[1, 1], [2]]}}})", "Shop.cost.weights[1]: expected a list of 2 values"},
      {R"({"Shop": {"cost": "dear"}})", "Shop.cost: expected the address of an asset, but there is none at 'dear'"},
      {R"({"Shop": {"closeButton": "nobody"}})", "Shop.closeButton: expected the name of a node"},
      {R"({"Shop": {"group": "."}})", "Shop.group: expected the name of a node that has a CanvasGroup"},
      {R"({"extends": "panel", "with": {"nobody": {}}})", "with.nobody: expected the name of a node"},
      {R"({"extends": "twin"})", "fits both a/twin.json and b/twin.json"},
      {R"({"extends": "loop"})", "loop.json: the asset refers to itself"},
      {R"({"extends": "broken"})", "broken.json: expected JSON"},
  };
  for (const auto& [json, message] : kCases) {
    EXPECT_THAT([&] { Spawn(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << json;
  }
  // Nesting this deep must end in an exception and not in a stack overflow.
  EXPECT_THROW(Spawn(std::string(100'000, '[')), std::runtime_error);
  // Several cases fail on a component, a field or a child, and none of them may leave a partly
  // built node in the world.
  EXPECT_EQ(World::Current().NodeCount(), 0U);
}

TEST_F(TemplateTest, InjectsOnceAndFromTheParentScopeToo) {
  Node& node = Spawn(R"({"children": {"hidden": {"active": false, "Shop": {}}}})");
  Random random(1);
  Services application;
  application.Add<Random>(random);
  // Holds no Random of its own and finds it in the application, which it points to and which must
  // outlive it.
  const Services round(&application);
  round.Inject(node);
  // The second call must not construct the shop again. The shop sits on an inactive node, so
  // injection has to reach those too.
  round.Inject(node);
  EXPECT_THAT(node.FindInChildren<Shop>()->Injections, testing::ElementsAre(std::pair(&random, nullptr)));
  EXPECT_THROW(Services{}.Inject(Spawn(R"({"Shop": {}})")), std::logic_error);
}

TEST_F(TemplateTest, ANodeShownWhileTheCopyIsMadeRunsWithTheRest) {
  const Node& node = Spawn(R"({"Reveal": {}, "children": {"hidden": {"active": false, "CanvasGroup": {}}}})");
  // No frame has run since the spawn, so the hidden group has to be running as soon as the copy is
  // finished.
  EXPECT_TRUE(node.FindChild("hidden")->Find<CanvasGroup>()->IsRunning());
}

TEST_F(TemplateTest, ReparentingKeepsTheChosenPose) {
  Node& holder = Spawn(R"({"position": [100, 0], "scale": 2, "rotation": 90})");
  Node& kept = Spawn(R"({"position": [100, 20]})");
  Node& moved = Spawn(R"({"position": [10, 0]})");
  kept.SetParent(&holder, KeepPose::World);
  moved.SetParent(&holder, KeepPose::Local);
  // The node was 20 above the holder. Turning (0, 20) back by 90 degrees gives (20, 0), and
  // dividing by the scale of 2 gives (10, 0).
  EXPECT_LT(glm::distance(kept.Position(), Vec2(10, 0)), 1e-3F);
  EXPECT_EQ(kept.Scale(), Vec2(0.5F));
  EXPECT_EQ(kept.Rotation(), -90);
  // The other way round: (10, 0) is doubled, turned to (0, 20) and added to the holder's (100, 0).
  EXPECT_LT(glm::distance(moved.WorldPosition(), Vec2(100, 20)), 1e-3F);
  // The holder is already the parent of kept, so this would close a circle.
  EXPECT_THROW(holder.SetParent(&kept), std::logic_error);
}

TEST_F(TemplateTest, ASingleLoadWaitsAtItsGateAndSparesKeptNodes) {
  World& world = World::Current();
  // Root 1 of scene A is "keeper". An unknown scene gives a null operation on the next line, while
  // a scene that exists but is faulty gives one that finishes with an error in the log.
  world.KeepAcrossLoads(*world.LoadSceneNow("A").Roots()[1]);
  EXPECT_EQ(world.LoadScene("Nowhere", SceneLoadMode::Single), nullptr);

  const auto bad = world.LoadScene("Bad", SceneLoadMode::Single);
  const auto load = world.LoadScene("B", SceneLoadMode::Single);
  // The load gets ready but must not replace the scene. After five frames the old roots are still
  // there, and the faulty load ahead of it has not blocked it.
  load->AllowActivation = false;
  RunFrames(5);
  EXPECT_TRUE(bad->IsDone);
  EXPECT_EQ(_log.TakeErrors("scenes/Bad.json: children.b.colour"), 1);
  EXPECT_EQ(load->Progress, SceneOperation::kReady);
  EXPECT_THAT(RootNames(), testing::ElementsAre("keeper", "a"));

  load->AllowActivation = true;
  RunFrames(1);
  EXPECT_TRUE(load->IsDone);
  world.LoadScene("A", SceneLoadMode::Additive);
  RunFrames(1);
  // The kept node stays first and "a" from the first load is gone. The additive load then brings
  // its own "a" and a second "keeper", and B remains the active scene.
  EXPECT_THAT(RootNames(), testing::ElementsAre("keeper", "b", "a", "keeper"));
  EXPECT_EQ(world.ActiveScene()->Name(), "B");
}

}  // namespace

}  // namespace hexfold
