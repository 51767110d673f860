#pragma once

// Shows scenes, and covers every real load with the transition. Nothing is queued: a new operation cancels the one
// before it, unless that one's scene already stands. So does a scene that fails.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/world.hpp"
#include "foundation/states/fade_transition.hpp"

namespace hexfold::inline foundation {

class ISceneService {
 public:
  // Hears values from 0 to 1 during a real load.
  using Progress = std::function<void(float)>;

  virtual ~ISceneService() = default;

  // Makes the scene the active one. Loading it, if it must, removes all others.
  virtual Task<> LoadAsync(std::string sceneName, Progress progress = {}) = 0;
  // Shows the scene beside the others, and keeps it alive.
  virtual Task<> LoadAdditiveAsync(std::string sceneName, Progress progress = {}) = 0;
  virtual Task<> UnloadAsync(std::string sceneName) = 0;
  // Only a scene that is kept alive.
  virtual Task<> UnloadAdditiveAsync(std::string sceneName) = 0;
  // Throws `std::invalid_argument` for a scene that is not loaded.
  virtual void SetActive(const std::string& sceneName) = 0;
  // Switches all of the scene's top nodes, so a node that hides itself belongs below one.
  virtual void SetVisible(const std::string& sceneName, bool visible) = 0;
  // Shows one scene and hides the others that are kept alive.
  virtual Task<> SwitchAdditiveAsync(std::string sceneToShow, Progress progress = {}) = 0;
};

class SceneService final : public Object, public ISceneService {
 public:
  explicit SceneService(ISceneTransition& transition);

  Task<> LoadAsync(std::string sceneName, Progress progress = {}) override;
  Task<> LoadAdditiveAsync(std::string sceneName, Progress progress = {}) override;
  Task<> UnloadAsync(std::string sceneName) override;
  Task<> UnloadAdditiveAsync(std::string sceneName) override;
  void SetActive(const std::string& sceneName) override;
  void SetVisible(const std::string& sceneName, bool visible) override;
  Task<> SwitchAdditiveAsync(std::string sceneToShow, Progress progress = {}) override;

 private:
  CancellationToken BeginOperation(std::string sceneName);
  Task<> CoverAsync(CancellationToken token);
  Task<> UncoverAsync();
  void UncoverIfLeftCovered();
  Task<bool> LoadBehindCoverAsync(std::string sceneName, SceneLoadMode mode, Progress progress,
                                  CancellationToken token);
  Task<> AwaitOperation(std::shared_ptr<SceneOperation> operation, Progress progress, CancellationToken token);
  void OnSceneLoaded(const Scene& scene);
  void OnSceneFailed(std::string_view reason);

  ISceneTransition& _transition;
  std::set<std::string> _keepAliveAdditiveScenes;
  // The additive loads that the engine is working on, whether or not anyone still waits for them.
  std::set<std::string> _arrivingScenes;
  // What the latest operation is about.
  std::string _wantedScene;
  CancellationSource _currentOperation;
  bool _isCovered = false;
};

}  // namespace hexfold::inline foundation
