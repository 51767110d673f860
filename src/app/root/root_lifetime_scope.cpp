#include "app/root/root_lifetime_scope.hpp"

#include "app/root/settings_assets.hpp"
#include "app/startup/bootstrap.hpp"
#include "app/startup/startup_notice.hpp"
#include "app/states/states.hpp"
#include "foundation/assets/prefab_factory.hpp"
#include "foundation/clock/time_service.hpp"
#include "foundation/safe_area/screen_fitting.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/scopes/injection.hpp"
#include "foundation/settings/game_settings.hpp"
#include "foundation/settings/localization_service.hpp"
#include "foundation/utilities/uniq_hash.hpp"
#include "ui/hud/roots/hud_layout.hpp"

namespace hexfold::app {

// The services are built from top to bottom, which is also the order in which they hear the bus, and go in reverse.
// No constructor may read the save: `Bootstrap` loads it a frame later.
class RootLifetimeScope::Members {
 public:
  Members() {
    Register();
    StartEntryPoints();
  }

 private:
  void Register() {
    _scope.Add<board::IHUDLayoutRegistry>(_hudLayout);
    _scope.Add<IEventManager>(_events);
    _scope.Add<IAssetProvider>(_assets);
    _scope.Add<IPrefabFactory>(_prefabs);
    _scope.Add<ApplicationLifecycleManager>(_lifecycle);
    _scope.Add<SaveManager>(_save);
    _scope.Add<ILocalizationService>(_texts);
    _scope.Add<IGameSettings>(_gameSettings);
    _scope.Add<ISceneTransition>(_fade);
    _scope.Add<ISceneService>(_scenes);
    _scope.Add<IStateMachine>(_states);
  }

  // Components start in the next frame, in the order in which they are made.
  void StartEntryPoints() {
    AddKept<ApplicationLifecycleListener>("[ApplicationLifecycle]");
    AddKept<TtlCleanupEntryPoint>("[TtlCleanup]");
    AddKept<Bootstrap>("[Bootstrap]");
  }

  // An injected component on a node of its own that survives scene loads.
  template <class T>
  T& AddKept(std::string name) {
    Node& node = Node::Create(std::move(name));
    World::Current().KeepAcrossLoads(node);
    T& component = node.Add<T>();
    _scope.Inject(component);
    return component;
  }

  ApplicationScope _scope;

  ui::HUDLayoutRegistry _hudLayout;
  EventManager _events;
  AssetProvider _assets;
  PrefabFactory _prefabs{_assets};
  ApplicationLifecycleManager _lifecycle;
  SaveManager _save{_assets, _lifecycle};
  LocalizationService _texts;
  GameSettings _gameSettings;
  FadeTransition _fade;
  SceneService _scenes{_fade};
  StateMachine _states{[this](StateName name) { return CreateState(name, _scope); }};
};

RootLifetimeScope::RootLifetimeScope() = default;
RootLifetimeScope::~RootLifetimeScope() = default;

void RootLifetimeScope::OnCreated() {
  // Kept nodes go newest first, so everything that is made from here on goes before the services do.
  World::Current().KeepAcrossLoads(GetNode());
  TimeService::Reset();
  UniqHash::Clear();
  SafeAreaInfo::Initialize();
  LandscapeCanvasScaler::Install(*this);
  try {
    _localization = std::make_unique<Localization>(*OptionalSettings<LocalizationSettings>());
    _members = std::make_unique<Members>();
  } catch (const std::exception& error) {
    StartupNotice::Report(error);
  }
}

void RootLifetimeScope::OnDestroyed() { _members.reset(); }

}  // namespace hexfold::app
