#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/objects/signal.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

// A loaded scene: content/scenes/<name>.json, a template whose children are the scene's top nodes.
class Scene {
 public:
  const std::string& Name() const { return _holder->Name(); }
  std::vector<Node*> Roots() const;

 private:
  friend class World;

  explicit Scene(std::unique_ptr<Node> holder) : _holder(std::move(holder)) {}

  std::unique_ptr<Node> _holder;
  bool _hasFailed = false;
};

enum class SceneLoadMode {
  Single,    // replaces every loaded scene
  Additive,  // joins them
};

// A load or unload under way. A load reads its file, then stands at `kReady` until activation is allowed.
struct SceneOperation {
  static constexpr float kReady = 0.9F;

  std::string SceneName;
  float Progress = 0;
  bool AllowActivation = true;
  bool IsDone = false;
};

// The scene tree: the loaded scenes, the nodes kept across loads, and the components' share of a frame.
//
// A scene is set up whole or not at all. When one of its own components throws on being created or started, the others
// may have been left without their services, so the scene stops at once and goes at the end of the frame.
class World : public Ambient<World> {
 public:
  World();
  ~World();

  // None when there is no such scene. Bad content is logged, and the operation ends with nothing loaded or unloaded.
  std::shared_ptr<SceneOperation> LoadScene(std::string name, SceneLoadMode mode);
  // Loads and activates at once, and throws `ContentError`. For the first scene.
  Scene& LoadSceneNow(const std::string& name);
  // None when the scene is not loaded.
  std::shared_ptr<SceneOperation> UnloadScene(std::string name);
  // The load of that scene that is under way, if any.
  std::shared_ptr<SceneOperation> FindLoad(std::string_view name) const;
  bool IsLoadingScenes() const { return !_loads.empty(); }

  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
  // Nodes made without a parent go to the active scene; without one they are kept across loads.
  void SetActiveScene(Scene& scene) { _activeScene = &scene; }
  Scene* ActiveScene() const { return _activeScene; }
  // Moves the node to the top of the tree and out of its scene.
  void KeepAcrossLoads(Node& node);

  // The top nodes: the kept ones, then each scene's in the order of loading.
  std::vector<Node*> Roots() const;
  // These search the whole tree, inactive nodes included.
  template <class T>
  T* Find() const {
    for (const Node* root : Roots()) {
      if (T* match = root->FindInChildren<T>()) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> matches;
    for (const Node* root : Roots()) root->CollectComponents(matches);
    return matches;
  }
  std::size_t NodeCount() const;

  // Anything that may change a layout says so; layouts run only in frames in which something did.
  void InvalidateLayout() { _isLayoutStale = true; }
  bool TakeLayoutInvalidation() { return std::exchange(_isLayoutStale, false); }

  // The frame loop's steps.
  void Update();
  void LateUpdate();
  void DestroyDoomed();
  // Destroys everything: the scenes, newest first, and then the kept nodes, newest first.
  void Clear();

  Signal<Scene&> SceneLoaded;
  // With the reason, which has been logged: a scene's file is bad, or the scene could not be set up.
  Signal<std::string_view> SceneFailed;

 private:
  friend class Component;
  friend class Node;
  friend class Template;

  Node& ActiveSceneNode() const { return _activeScene != nullptr ? *_activeScene->_holder : *_kept; }
  void QueueStart(Component& component) { _starting.emplace_back(&component); }
  void QueueDestruction(Node& node) { _doomed.emplace_back(&node); }
  void FailSceneOf(const Node& node, std::string_view reason);

  Task<> RunLoad(std::shared_ptr<SceneOperation> operation, SceneLoadMode mode);
  Task<> RunUnload(std::shared_ptr<SceneOperation> operation);
  Scene& Activate(const Template& source, SceneLoadMode mode);
  void Remove(Scene& scene);
  void StartComponents();
  static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::* wanted);

  std::unique_ptr<Node> _kept;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  std::vector<std::shared_ptr<SceneOperation>> _loads;
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Component>> _lateUpdating;
  std::vector<Ref<Node>> _doomed;
  bool _isLayoutStale = true;
};

}  // namespace hexfold::inline engine
