/*
 * Builds the application's services and makes them available by type for injection. `OnCreated`
 * resets static state and creates `Members`, whose fields are the settings, the scope and the
 * services; its constructor then registers them and runs their first steps. `OnStarted` starts
 * what has to wait a frame, and `OnDestroyed` takes the services down. A failure while building is
 * reported and leaves `_members` null, so that the later calls do nothing. The order of the fields
 * matters: services are given references to those above them.
 */
#include "app/root/root_lifetime_scope.hpp"

#include "app/root/settings_assets.hpp"
#include "app/startup/bootstrap.hpp"
#include "app/startup/startup_notice.hpp"
#include "app/states/states.hpp"
#include "board/cells/cell_factory.hpp"
#include "cheats/overlays/cheat_debug_hud.hpp"
#include "cheats/panel/cheat_panel.hpp"
#include "cheats/tabs/inventory_tabs.hpp"
#include "cheats/tabs/levels_tab.hpp"
#include "cheats/tabs/progress_tab.hpp"
#include "engine/base/scope_guard.hpp"
#include "foundation/assets/prefab_factory.hpp"
#include "foundation/clock/time_service.hpp"
#include "foundation/safe_area/screen_fitting.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/scopes/injection.hpp"
#include "foundation/settings/game_settings.hpp"
#include "foundation/settings/localization_service.hpp"
#include "foundation/utilities/uniq_hash.hpp"
#include "mechanics/boosters/booster_inventory.hpp"
#include "mechanics/level_files/level_files.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/rewards/round_reward_service.hpp"
#include "meta/android/android_notification_backend.hpp"
#include "meta/audio/audio_service.hpp"
#include "meta/audio/music_player.hpp"
#include "meta/backend/backend_service.hpp"
#include "meta/economy/reward_service.hpp"
#include "meta/haptics/haptic_service.hpp"
#include "meta/notifications/notification_scheduler.hpp"
#include "meta/portal/tarvoplay_service.hpp"
#include "meta/store/offer_service.hpp"
#include "ui/hud/roots/hud_layout.hpp"
#include "ui/windows/core/window_manager.hpp"
#include "ui/windows/intro/goal_rows.hpp"
#include "ui/windows/popup/popup_blocks.hpp"

namespace hexfold::app {

// The services are built from top to bottom, which is also the order in which they hear the bus, and go in reverse.
// No constructor may read the save: `Bootstrap` loads it a frame later.
class RootLifetimeScope::Members {
 public:
  // The fields are all built before this body runs. If the body throws, the destructor of
  // `Members` does not run, but the fields are still destroyed; the guard goes off before that and
  // removes the kept nodes.
  Members() {
    // No component may outlive the services that it was given.
    ScopeGuard undo([this] {
      for (const Ref<Node>& node : _keptNodes) {
        node->SetActive(false);
        node->Destroy();
      }
    });
    Register();
    Initialize();
    // From here on the kept nodes are left to `World`.
    undo.Dismiss();
  }

  // A frame after the services were built.
  void Start() {
    // Both are started by the time `Bootstrap` comes to load the save.
    _energyTicks.Start();
    _roundRewards.Start();
    AddKept<Bootstrap>("[Bootstrap]");
  }

 private:
  // The type named in `Add` is the one that a service is looked up by, so `_events` is found as
  // `IEventManager`.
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
    // Made on the spot and injected at once, so whatever the cell factory asks for has to be
    // registered above this line.
    _scope.Add<board::ICellFactory>(MakeCellFactory());

    _scope.Add<meta::IBackEndService>(_backEnd);
    _scope.Add<meta::EnergyConfig>(*_energyConfig);
    _scope.Add<meta::EnergyCostConfig>(*_energyCosts);
    _scope.Add<meta::IIAPService>(_store);
    _scope.Add<meta::ICurrencyService>(_currency);
    _scope.Add<meta::IEnergyService>(_energy);
    _scope.Add<meta::IBankService>(_bank);
    _scope.Add<meta::IBoosterInventory>(_boosters);
    _scope.Add<meta::IRewardService>(_rewards);
    _scope.Add<meta::IHapticService>(_haptics);
    _scope.Add<meta::IAudioService>(_audio);
    _scope.Add<meta::IMusicPlayer>(_music);
    _scope.Add<meta::IWindowManager>(_windows);
    _scope.Add<ui::EnterLevelWindowGoalsFactory>(*_goalRows);
    _scope.Add<ui::InCorePopupBlockFactory>(*_popupBlocks);
    _scope.Add<meta::IOfferService>(_offers);

    _scope.Add<mechanics::LevelsData>(*_levelsData);
    _scope.Add<mechanics::ISkillService>(_skill);
    _scope.Add<mechanics::CheatLevelService>(_cheatLevels);
    _scope.Add<mechanics::ILevelManager>(_levels);
  }

  // Runs after `Register`, since each kept component is injected as it is made and has to find its
  // services in the scope.
  void Initialize() {
    AddKept<ApplicationLifecycleListener>("[ApplicationLifecycle]");
    AddKept<TtlCleanupEntryPoint>("[TtlCleanup]");
    AddCheatTools();

    // Kept apart from the constructors, so that these calls run with all the services built and
    // registered.
    _backEnd.Initialize();
    _haptics.Initialize();
    _audio.Initialize();
    _music.Initialize();
    _portal.Initialize(/*hasPortal=*/false);
    _reminders.Initialize();
  }

  void AddCheatTools() {
    auto& panel = AddKept<cheats::CheatPanel>("CheatPanel");
    // The panel gets pointers to fields of `Members`, so it has to be gone before they are.
    panel.SetTabs({&_levelsTab, &_economyTab, &_boosterTab, &_progressTab});
    // Registered before the HUD is made, so that the panel is in the scope when the HUD is
    // injected.
    _scope.Add<cheats::CheatPanel>(panel);
    AddKept<cheats::CheatDebugHUD>("CheatDebugHUD");
  }

  board::ICellFactory& MakeCellFactory() {
    Node& node = LoadAsset<Template>("cell_factory")->Instantiate();
    _scope.Inject(node);
    // The factory is looked for in the template by its interface, after the whole node has been
    // injected.
    return *Ref<board::ICellFactory>(node.Find<board::ICellFactory>());
  }

  // An injected component on a node of its own that survives scene loads.
  template <class T>
  T& AddKept(std::string name) {
    Node& node = Node::Create(std::move(name));
    World::Current().KeepAcrossLoads(node);
    // Listed before the component is added, so that the guard finds the node even if adding or
    // injecting throws.
    _keptNodes.emplace_back(&node);
    T& component = node.Add<T>();
    _scope.Inject(component);
    return component;
  }

  // Shared ownership keeps the settings alive for the services that are given references to them.
  // The fields stand first, so they are released last.
  template <class T>
  using Settings = const std::shared_ptr<T>;

  // Optional settings are dereferenced below just like the required ones, so neither function may
  // give null.
  Settings<mechanics::LevelsData> _levelsData = RequiredSettings<mechanics::LevelsData>();
  Settings<mechanics::SkillConfig> _skillConfig = OptionalSettings<mechanics::SkillConfig>();
  Settings<meta::EnergyConfig> _energyConfig = RequiredSettings<meta::EnergyConfig>();
  Settings<meta::EnergyCostConfig> _energyCosts = RequiredSettings<meta::EnergyCostConfig>();
  Settings<meta::BankConfig> _bankConfig = RequiredSettings<meta::BankConfig>();
  Settings<meta::OffersConfig> _offersConfig = OptionalSettings<meta::OffersConfig>("offers disabled.");
  Settings<mechanics::BoosterInventoryConfigSet> _boosterConfigs =
      RequiredSettings<mechanics::BoosterInventoryConfigSet>();
  // Passes `LogLevel::Error`, where the other optional settings leave the level to its default.
  Settings<mechanics::RoundRewardConfig> _roundRewardConfig =
      OptionalSettings<mechanics::RoundRewardConfig>("round rewards disabled!", LogLevel::Error);
  Settings<ui::WindowAnimationConfig> _animationConfig = RequiredSettings<ui::WindowAnimationConfig>();
  Settings<ui::WindowPreloadConfig> _preloadConfig = RequiredSettings<ui::WindowPreloadConfig>();
  Settings<ui::EnterLevelWindowGoalsFactory> _goalRows =
      OptionalSettings<ui::EnterLevelWindowGoalsFactory>("level goals won't render in EnterLevelWindow.");
  Settings<ui::InCorePopupBlockFactory> _popupBlocks =
      OptionalSettings<ui::InCorePopupBlockFactory>("InCorePopupWindow blocks won't render.");
  Settings<meta::AudioMappingConfig> _audioMapping =
      OptionalSettings<meta::AudioMappingConfig>("audio will be silent.");
  Settings<meta::MusicConfig> _musicConfig = OptionalSettings<meta::MusicConfig>("music will be silent.");
  Settings<meta::NotificationSettingsAndroid> _android = OptionalSettings<meta::NotificationSettingsAndroid>();
  Settings<meta::NotificationSettingsIOS> _ios = OptionalSettings<meta::NotificationSettingsIOS>();
  Settings<meta::NotificationCalendar> _calendar = OptionalSettings<meta::NotificationCalendar>();

  std::vector<Ref<Node>> _keptNodes;
  // Stands above the services because `_states` and `_windows` use it, and so it is destroyed
  // after them.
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
  // The lambda holds `this`, so a `Members` must stay where it was built; `make_unique` gives it a
  // fixed place.
  StateMachine _states{[this](StateName name) { return CreateState(name, _scope); }};
  meta::BackEndService _backEnd{IPlatform::Current().Http()};

  meta::IAPServiceStub _store;
  // The order follows the arguments: the currency comes before the energy, which takes it, and
  // both come before the bank and the rewards.
  meta::CurrencyService _currency{_save, _events};
  meta::EnergyService _energy{*_energyConfig, *_energyCosts, _save, _currency, _events};
  meta::BankService _bank{*_bankConfig, _store, _currency, _energy};
  mechanics::BoosterInventory _boosters{_save, _currency, *_boosterConfigs, _events};
  meta::EnergyTickEntryPoint _energyTicks{_energy};
  meta::RewardService _rewards{_currency, _energy, _boosters};

  mechanics::SkillService _skill{*_skillConfig, _save};
  mechanics::CheatLevelService _cheatLevels;
  mechanics::LevelManager _levels{_events, *_levelsData, _skill, _save, _cheatLevels};
  mechanics::RoundRewardService _roundRewards{_events, *_roundRewardConfig, _levels, _skill, _rewards};

  meta::HapticService _haptics{_events, _gameSettings};
  meta::AudioService _audio{_events, *_audioMapping, _bank, _gameSettings};
  meta::MusicPlayer _music{_events, *_musicConfig, _gameSettings};
  meta::TarvoplayService _portal{_events};

  ui::WindowAnimationRegistry _windowAnimations{*_animationConfig};
  ui::WindowManager _windows{_assets, _windowAnimations, *_animationConfig, *_preloadConfig, _audio, _scope};
  // `_offers` takes `_windows`, which takes `_audio`, which takes `_bank`. That is why the offers
  // stand this far below the bank.
  meta::OfferService _offers{*_offersConfig, _bank, _currency, _energy, _events, _save, _windows};

  // Gets the function that makes a backend, not a finished backend.
  meta::MobileNotifications _notifications{meta::AndroidNotificationBackend::Create};
  meta::NotificationScheduler _reminders{_notifications, *_android, *_ios, *_calendar, _energy, _texts, _lifecycle};

  // The tabs come last because they refer to services built above. `AddCheatTools` hands their
  // addresses to the panel.
  cheats::LevelsCheatTab _levelsTab{_cheatLevels, *_levelsData, _states, _notifications};
  cheats::EconomyCheatTab _economyTab{_currency};
  cheats::BoosterCheatTab _boosterTab{_boosters};
  cheats::ProgressCheatTab _progressTab{_skill, _levels, _currency, _energy, *_energyConfig};
};

// Both are defaulted here, after `Members` is defined, because destroying `_members` needs its
// full definition.
RootLifetimeScope::RootLifetimeScope() = default;
RootLifetimeScope::~RootLifetimeScope() = default;

void RootLifetimeScope::OnCreated() {
  // Kept nodes go newest first, so everything that is made from here on goes before the services do.
  World::Current().KeepAcrossLoads(GetNode());
  // State kept outside this object is reset before any of the new services can use it.
  TimeService::Reset();
  UniqHash::Clear();
  SafeAreaInfo::Initialize();
  LandscapeCanvasScaler::Install(*this);
  // Added ahead of the `try`, so that it is in place even when building the services fails.
  World::Current().SceneFailed.Add(this, StartupNotice::Show);
  try {
    // Built before `Members` and outside it, so the localization is there while the services are
    // built, and still there when `OnDestroyed` drops them.
    _localization = std::make_unique<Localization>(*OptionalSettings<LocalizationSettings>());
    _members = std::make_unique<Members>();
  } catch (const std::exception& error) {
    // Nothing is rethrown: this object lives on without services.
    StartupNotice::Report(error);
  }
}

void RootLifetimeScope::OnStarted() {
  // Null when `OnCreated` caught an error.
  if (_members) _members->Start();
}

// Drops the services at this point instead of leaving them to the destructor, by which time the
// newer kept nodes have gone.
void RootLifetimeScope::OnDestroyed() { _members.reset(); }

}  // namespace hexfold::app
