#include "foundation/states/scene_service.hpp"

#include <stdexcept>

#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::inline foundation {

namespace {

bool IsSceneLoaded(const std::string& sceneName) { return World::Current().FindScene(sceneName) != nullptr; }

}  // namespace

SceneService::SceneService(ISceneTransition& transition) : _transition(transition) {
  World::Current().SceneLoaded.Add(this, &SceneService::OnSceneLoaded);
  World::Current().SceneFailed.Add(this, &SceneService::OnSceneFailed);
}

Task<> SceneService::LoadAsync(std::string sceneName, Progress progress) {
  const CancellationToken token = BeginOperation(sceneName);
  if (IsSceneLoaded(sceneName)) {
    SetActive(sceneName);
    UncoverIfLeftCovered();
  } else if (co_await LoadBehindCoverAsync(sceneName, SceneLoadMode::Single, progress, token)) {
    SetActive(sceneName);
    co_await UncoverAsync();
  }
}

Task<> SceneService::LoadAdditiveAsync(std::string sceneName, Progress progress) {
  const CancellationToken token = BeginOperation(sceneName);
  if (IsSceneLoaded(sceneName)) {
    SetVisible(sceneName, true);
    UncoverIfLeftCovered();
  } else if (co_await LoadBehindCoverAsync(sceneName, SceneLoadMode::Additive, progress, token)) {
    SetVisible(sceneName, true);
    co_await UncoverAsync();
  }
}

Task<> SceneService::UnloadAsync(std::string sceneName) {
  const CancellationToken token = BeginOperation({});
  if (!IsSceneLoaded(sceneName)) co_return UncoverIfLeftCovered();

  co_await CoverAsync(token);
  if (const auto operation = World::Current().UnloadScene(sceneName)) {
    co_await AwaitOperation(operation, {}, token);
    co_await UncoverAsync();
  }
}

Task<> SceneService::UnloadAdditiveAsync(std::string sceneName) {
  if (_keepAliveAdditiveScenes.erase(sceneName) > 0) return UnloadAsync(std::move(sceneName));
  BeginOperation({});
  UncoverIfLeftCovered();
  return CompletedTask();
}

void SceneService::SetActive(const std::string& sceneName) {
  Scene* scene = World::Current().FindScene(sceneName);
  if (scene == nullptr) throw std::invalid_argument(Format("Scene '{0}' is not loaded.", sceneName));
  World::Current().SetActiveScene(*scene);
}

void SceneService::SetVisible(const std::string& sceneName, bool visible) {
  const Scene* scene = World::Current().FindScene(sceneName);
  if (scene == nullptr) return;
  for (Node* root : scene->Roots()) root->SetActive(visible);
}

Task<> SceneService::SwitchAdditiveAsync(std::string sceneToShow, Progress progress) {
  BeginOperation(sceneToShow);
  co_await CoverAsync({});
  if (IsSceneLoaded(sceneToShow)) {
    SetVisible(sceneToShow, true);
  } else {
    co_await LoadAdditiveAsync(sceneToShow, progress);
  }
  for (const std::string& name : _keepAliveAdditiveScenes) {
    if (name != sceneToShow) SetVisible(name, false);
  }
  co_await UncoverAsync();
}

CancellationToken SceneService::BeginOperation(std::string sceneName) {
  _wantedScene = std::move(sceneName);
  return _currentOperation.Renew();
}

Task<> SceneService::CoverAsync(CancellationToken token) {
  _isCovered = true;
  co_await CancelWith(token);
  co_await _transition.PlayTransitionOut();
}

Task<> SceneService::UncoverAsync() {
  _isCovered = false;
  return _transition.PlayTransitionIn();
}

// An operation with nothing to load may have cancelled one that had covered the screen and will not uncover it now.
void SceneService::UncoverIfLeftCovered() {
  if (_isCovered) UncoverAsync().Forget();
}

// False when there is no such scene.
Task<bool> SceneService::LoadBehindCoverAsync(std::string sceneName, SceneLoadMode mode, Progress progress,
                                              CancellationToken token) {
  co_await CoverAsync(token);

  // The load of a cancelled operation runs on, and may be bringing this very scene.
  World& world = World::Current();
  if (IsSceneLoaded(sceneName)) co_return true;
  auto operation = world.FindLoad(sceneName);
  if (!operation) operation = world.LoadScene(sceneName, mode);
  if (!operation) co_return false;

  if (mode == SceneLoadMode::Additive) _arrivingScenes.insert(sceneName);
  co_await AwaitOperation(operation, progress, token);
  co_return true;
}

// The token is tested only while the engine is still at work: the loader scene's first frame begins the next operation
// before this one has seen that it is done.
Task<> SceneService::AwaitOperation(std::shared_ptr<SceneOperation> operation, Progress progress,
                                    CancellationToken token) {
  operation->AllowActivation = false;
  const ScopeGuard release([&operation] { operation->AllowActivation = true; });
  while (!operation->IsDone) {
    if (token.IsCancelled()) co_await CancelWith(token);
    if (progress) progress(Clamp01(operation->Progress / SceneOperation::kReady));
    if (operation->Progress >= SceneOperation::kReady) operation->AllowActivation = true;
    co_await NextFrame();
  }
  if (token.IsCancelled() && !IsSceneLoaded(operation->SceneName)) co_await CancelWith(token);
  if (progress) progress(1);
}

// A scene whose operation was cancelled still arrives. It must not lie over what the game has gone on to show.
void SceneService::OnSceneLoaded(const Scene& scene) {
  if (_arrivingScenes.erase(scene.Name()) == 0) return;
  _keepAliveAdditiveScenes.insert(scene.Name());
  if (scene.Name() != _wantedScene) SetVisible(scene.Name(), false);
}

// The failure has been reported. Whoever waits for the scene must not go on as if it stood.
void SceneService::OnSceneFailed(std::string_view /*reason*/) {
  BeginOperation({});
  UncoverIfLeftCovered();
}

}  // namespace hexfold::inline foundation
