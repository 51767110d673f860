/*
 * Owns the scene tree and carries it through loads, frames and destruction. Loads and unloads are
 * coroutines that share a `SceneOperation` with their caller and wait for the end of a frame
 * before `Activate` or `Remove` changes the scenes. Components wait in `_starting` until
 * `StartComponents` moves them to the two update lists, from which `RunHook` drops those that want
 * no more calls. Nodes to be destroyed wait in `_doomed` for `DestroyDoomed`, which also removes
 * failed scenes.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/content/read.hpp"
#include "engine/scene/template.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::inline engine {

namespace {

std::string SceneAddress(const std::string& name) { return "scenes/" + name; }

}  // namespace

std::vector<Node*> Scene::Roots() const {
  std::vector<Node*> roots;
  for (const auto& root : _holder->Children()) roots.push_back(root.get());
  return roots;
}

// The kept node is a holder like a scene's, but it is not in `_scenes`, so `FailSceneOf` finds
// nothing to stop for the nodes below it.
World::World() : _kept(new Node("Kept")) {
  _kept->_isScene = true;
  _kept->Awaken();
}

World::~World() { Clear(); }

std::shared_ptr<SceneOperation> World::LoadScene(std::string name, SceneLoadMode mode) {
  if (!AssetExists<Template>(SceneAddress(name))) return nullptr;
  auto operation = std::make_shared<SceneOperation>(SceneOperation{.SceneName = std::move(name)});
  RunLoad(operation, mode).Forget();
  return operation;
}

Task<> World::RunLoad(std::shared_ptr<SceneOperation> operation, SceneLoadMode mode) {
  _loads.push_back(operation);
  // Runs on every way out, a bad file or a cancellation included, so nobody waits for ever on the
  // operation. `IsDone` therefore does not mean that the scene was loaded.
  const ScopeGuard finish([&] {
    std::erase(_loads, operation);
    operation->Progress = 1;
    operation->IsDone = true;
  });

  // Puts the reading, and with it any failure signal, after the frame of the request.
  co_await NextFrame();
  TemplatePtr source;
  try {
    source = LoadAsset<Template>(SceneAddress(operation->SceneName));
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    SceneFailed.Raise(error.what());
    co_return;
  }
  operation->Progress = SceneOperation::kReady;
  while (!operation->AllowActivation) co_await NextFrame();
  // Scenes go only where destroyed nodes do: with no hook or listener of theirs on the stack.
  co_await EndOfFrame();
  Activate(*source, mode);
}

Scene& World::LoadSceneNow(const std::string& name) {
  return Activate(*LoadAsset<Template>(SceneAddress(name)), SceneLoadMode::Additive);
}

Scene& World::Activate(const Template& source, SceneLoadMode mode) {
  // Built before the old scenes go: if this throws, they are still there.
  auto holder = source.Build();
  holder->_isScene = true;
  while (mode == SceneLoadMode::Single && !_scenes.empty()) Remove(*_scenes.back());

  Scene& scene = *_scenes.emplace_back(new Scene(std::move(holder)));
  // In `Single` mode the removals above have left no active scene, so the new one takes over; an
  // additive scene leaves the present one active.
  if (_activeScene == nullptr) _activeScene = &scene;
  // The scene must be listed by now, because a component that throws while awakening makes
  // `FailSceneOf` look for it in `_scenes`. The flag that this sets keeps `SceneLoaded` from being
  // raised below.
  scene._holder->Awaken();
  InvalidateLayout();
  if (!scene._hasFailed) SceneLoaded.Raise(scene);
  return scene;
}

void World::FailSceneOf(const Node& node, std::string_view reason) {
  // The copy of a template is the concern of whoever made it, and a kept node has no scene.
  const Node* top = &node;
  while (top->_parent != nullptr && !top->_source) top = top->_parent;
  const auto scene = std::ranges::find(_scenes, top, [](const auto& loaded) { return loaded->_holder.get(); });
  // The exchange lets only the first failure of a scene through, so `SceneFailed` is raised once.
  // The scene itself stays listed until `DestroyDoomed`.
  if (scene == _scenes.end() || std::exchange((*scene)->_hasFailed, true)) return;
  (*scene)->_holder->SetActive(false);
  SceneFailed.Raise(reason);
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string name) {
  if (FindScene(name) == nullptr) return nullptr;
  auto operation = std::make_shared<SceneOperation>(SceneOperation{.SceneName = std::move(name)});
  RunUnload(operation).Forget();
  return operation;
}

Task<> World::RunUnload(std::shared_ptr<SceneOperation> operation) {
  co_await EndOfFrame();
  // Looked up again, since the scene may have gone during the wait, for instance through a second
  // unload of the same name.
  if (Scene* scene = FindScene(operation->SceneName)) Remove(*scene);
  operation->Progress = 1;
  operation->IsDone = true;
}

void World::Remove(Scene& scene) {
  // Comes first, while the scene is still listed and may still be the active one, so that code run
  // by the destruction finds the world intact.
  scene._holder->DestroyNow();
  const bool wasActive = _activeScene == &scene;
  const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
  // Holds the scene until the function returns, so it is freed only after the list and
  // `_activeScene` have stopped pointing at it.
  const auto removed = std::move(*place);
  _scenes.erase(place);
  if (wasActive) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
}

std::shared_ptr<SceneOperation> World::FindLoad(std::string_view name) const {
  const auto load = std::ranges::find(_loads, name, &SceneOperation::SceneName);
  return load != _loads.end() ? *load : nullptr;
}

Scene* World::FindScene(std::string_view name) const {
  const auto scene = std::ranges::find(_scenes, name, &Scene::Name);
  return scene != _scenes.end() ? scene->get() : nullptr;
}

void World::KeepAcrossLoads(Node& node) {
  if (node._parent != _kept.get()) node.SetParent(_kept.get(), KeepPose::World);
}

std::vector<Node*> World::Roots() const {
  std::vector<Node*> roots;
  for (const auto& root : _kept->Children()) roots.push_back(root.get());
  for (const auto& scene : _scenes) {
    for (const auto& root : scene->_holder->Children()) roots.push_back(root.get());
  }
  return roots;
}

// Scene holders and the kept node are not counted, as `Roots` gives only their children.
std::size_t World::NodeCount() const {
  std::size_t count = 0;
  for (Node* root : Roots()) count += root->Subtree().size();
  return count;
}

void World::Update() {
  StartComponents();
  RunHook(_updating, &Component::OnUpdate, &Component::_wantsUpdate);
}

void World::LateUpdate() {
  StartComponents();
  RunHook(_lateUpdating, &Component::OnLateUpdate, &Component::_wantsLateUpdate);
}

void World::StartComponents() {
  while (!_starting.empty()) {
    // Takes the whole queue, so components queued by an `OnStarted` form the next batch and still
    // start in this call.
    for (const Ref<Component>& component : std::exchange(_starting, {})) {
      if (!component) continue;
      if (!component->_isRunning) {
        // Clears the flag as the component leaves the queue unstarted, so that it does not pass
        // for one still waiting.
        component->_isStartQueued = false;
        continue;
      }
      // Joins both lists whatever it wants. `RunHook` looks at the wish only after the call, so a
      // running component gets each hook at least once.
      _updating.push_back(component);
      _lateUpdating.push_back(component);
      component->SetUp(&Component::OnStarted);
    }
  }
}

void World::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::* wanted) {
  bool hasLeavers = false;
  for (const Ref<Component>& entry : components) {
    Component* component = entry.Get();
    if (component != nullptr && component->_isRunning) component->Call(hook);
    // A component that is not running but still wants the hook keeps its place and is merely
    // skipped.
    hasLeavers |= component == nullptr || !(component->*wanted);
  }
  if (hasLeavers) std::erase_if(components, [wanted](const auto& entry) { return !entry || !(entry.Get()->*wanted); });
}

void World::DestroyDoomed() {
  // Backwards, because `Remove` erases from the list being walked.
  for (std::size_t i = _scenes.size(); i-- > 0;) {
    if (_scenes[i]->_hasFailed) Remove(*_scenes[i]);
  }
  // Destroying a node may doom others, so this goes on until no batch is left. A node may also
  // have gone with its parent earlier in the batch, hence the check of the reference.
  while (!_doomed.empty()) {
    for (const Ref<Node>& node : std::exchange(_doomed, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void World::Clear() {
  DestroyDoomed();
  while (!_scenes.empty()) Remove(*_scenes.back());
  while (!_kept->Children().empty()) _kept->Children().back()->DestroyNow();
}

}  // namespace hexfold::inline engine
