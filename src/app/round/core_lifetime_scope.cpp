/*
 * Builds the services of a round once, when the scene is created, and keeps them until it is
 * destroyed. `Members` takes shared services out of `RoundScope`, hands them to its own services,
 * and puts some of these back into the scope so that scene components can be injected with them.
 * Its members stand in order of dependency: each service is declared below what its constructor
 * takes. Updates go to the hints, and disabling the scene ends the round's tasks but leaves the
 * services standing for the next round.
 */
#include "app/round/core_lifetime_scope.hpp"

#include "board/animation/cell_animate_service.hpp"
#include "foundation/scopes/injection.hpp"
#include "mechanics/blockers/blocker_spawner.hpp"
#include "mechanics/continues/continue_service.hpp"
#include "mechanics/conveyors/conveyor_system.hpp"
#include "mechanics/effects/effects_service.hpp"
#include "mechanics/extra_slots/extra_slot_service.hpp"
#include "mechanics/gravity/gravity_arrow_factory.hpp"
#include "mechanics/gravity/gravity_system.hpp"
#include "mechanics/multipliers/multiplier_spawner.hpp"
#include "mechanics/promoters/promoter_spawner.hpp"
#include "mechanics/promoters/rank_upgrader_spawner.hpp"
#include "mechanics/score/score_service.hpp"
#include "ui/windows/intro/enter_level_presenter.hpp"
#include "ui/windows/outcome/continue_presenter.hpp"
#include "ui/windows/outcome/game_over.hpp"
#include "ui/windows/outcome/win_presenter.hpp"
#include "ui/windows/popup/in_core_popup.hpp"

namespace hexfold::app {

// The services are built from top to bottom, which is also the order in which they hear the bus, and go in reverse.
// At `Start` the controller has therefore built the board before any other service looks at it.
class CoreLifetimeScope::Members {
 public:
  // The body runs when every member exists, so the scope can now offer the services that were
  // built after the field and the input. The two injections follow the registrations, so that they
  // can resolve them.
  explicit Members(const CoreLifetimeScope& scene) : _scene(scene) {
    _scope.Add<mechanics::IMechanicController>(_controller);
    _scope.Add<mechanics::IGoalManager>(_goals);
    _scope.Add<mechanics::IScoreService>(_score);
    _scope.Add<mechanics::IBoosterExecutor>(_boosters);
    _scope.Add<mechanics::IContinueService>(_continues);
    _scope.Add<board::ILimitSource>(_levels);
    _scope.Add<board::FieldComponent>(_field);
    _scope.Inject(_field.GetNode());
    _scope.Inject(*scene._interface);

    // The field is built before these five, because they need its layers or its model, directly or
    // through one another. It can therefore be given their addresses only now.
    _field.Mechanics().Multipliers = &_multipliers;
    _field.Mechanics().ConveyorArrows = &_conveyorTrails;
    _field.Mechanics().Gravity = &_gravity;
    _field.Mechanics().ExtraSlots = &_extraSlots;
    _field.Mechanics().BuyableCells = &_buyableCells;

    // Started last, when the wiring above is done. Any sooner, they could meet a field whose
    // mechanics are not yet set.
    _hints.Start();
    _continues.Start();
  }
  // The services refer to one another and the field holds their addresses, so a copy would still
  // point into the object that it was made from.
  Members(const Members&) = delete;
  Members& operator=(const Members&) = delete;
  // The round's tasks end while every service that their scope guards may touch is still there.
  ~Members() { EndRound(); }

  void Tick() { _hints.Tick(); }
  // Reached from `OnDisabled` and from the destructor, so it can run twice with no round in
  // between.
  void EndRound() { _round.End(); }

 private:
  template <class T>
  T& Get() const {
    return _scope.Get<T>();
  }

  // Runs as the initialiser of `_input`, when only the members declared above that one exist. The
  // lifetime and the controller enter the scope before the injection, which can then resolve them.
  // `Validate` requires the component whose pointer is dereferenced here.
  board::HexInputController2D& InjectInput() {
    _scope.Add<board::RoundLifetime>(_round);
    _scope.Add<board::IRoundController>(_controller);
    auto& input = *_scene._field->GetNode().Find<board::HexInputController2D>();
    _scope.Inject(input);
    _scope.Add<board::HexInputController2D>(input);
    return input;
  }

  // Runs as the initialiser of `_field`, so `_history` and `_goals` have to be declared above it.
  // The goals are registered here as the progress store and in the constructor as `IGoalManager`:
  // both lead to the same object.
  board::FieldComponent& InjectField() {
    _scope.Add<board::IHistory>(_history);
    _scope.Add<board::IGoalProgressStore>(_goals);
    _scope.Add<const board::GeneralConfig>(_config);
    _scope.Inject(*_scene._field);
    return *_scene._field;
  }

  const CoreLifetimeScope& _scene;
  // Must stay above the references and services below: their initialisers call `Get`, and the
  // scope has to outlive whatever was registered in it.
  RoundScope _scope;

  const board::GeneralConfig& _config = *_scene._generalConfig;
  IEventManager& _events = Get<IEventManager>();
  IStateMachine& _states = Get<IStateMachine>();
  mechanics::ILevelManager& _levels = Get<mechanics::ILevelManager>();
  meta::IBoosterInventory& _inventory = Get<meta::IBoosterInventory>();
  meta::IEnergyService& _energy = Get<meta::IEnergyService>();
  const meta::EnergyCostConfig& _energyCost = Get<meta::EnergyCostConfig>();
  meta::ICurrencyService& _currency = Get<meta::ICurrencyService>();
  meta::IRewardService& _rewards = Get<meta::IRewardService>();
  meta::IWindowManager& _windows = Get<meta::IWindowManager>();

  // Passed by reference to many of the services below, so it is built before them and destroyed
  // after them.
  board::RoundLifetime _round{_events};
  mechanics::SegmentManager _segments{*_scene._generalSegment};
  mechanics::MechanicController _controller{_events, _levels, _segments, _config, _energyCost, _energy, _round};
  board::HexInputController2D& _input = InjectInput();
  board::HistoryField _history{_events};
  mechanics::GoalManager _goals{_events, _levels};
  board::FieldComponent& _field = InjectField();

  // Takes a layer and the model from `_field`, as many of the services below do, so it cannot move
  // above that member.
  mechanics::MultiplierSpawner _multipliers{_events, _levels, _field.Multipliers(), _field.Model(), _round};
  mechanics::BlockerSpawner _blockers{_events, _levels, _config, _field.Blockers(), _field.Model(), _round};
  mechanics::ConveyorTrailView _conveyorTrails{_field.Conveyors().ArrowLayer(), _scene._conveyorBelt,
                                               Get<board::ICellFactory>(), _field.Model()};
  mechanics::ConveyorSystem _conveyors{
      _events,         _levels,         _config, *_scene._conveyorAnimationConfig, _field.Conveyors(),
      _field.Settle(), _conveyorTrails, _round};
  mechanics::PromoterSpawner _promoters{_events, _levels, _field.Promoters(), _round};
  mechanics::RankUpgraderSpawner _rankUpgraders{_events, _levels, _field.RankUpgraders(), _round};
  mechanics::GravitySystem _gravity{_events, _levels, _config, _field.Gravity(), _field.Settle(), _round};
  mechanics::GravityArrowFactory _gravityArrows{_events, _levels, _scene._gravityArrowLayer, _field.Arrows(), _round};
  // One view serves both the service below and the field's mechanics, so the two work with the
  // same object.
  mechanics::BuyableCellsView _buyableCells{_field.ExtraSlots(), _field.Model(), Get<board::ICellFactory>()};
  mechanics::ExtraSlotService _extraSlots{_events, _levels, _currency, _buyableCells};

  mechanics::HintService _hints{_field.Hints(), _goals,     _events, *_scene._hintConfig,
                                _input,         _inventory, _round,  _scene._hintHandPrefab};
  // Handed to `_continues`, which therefore has to come after it.
  mechanics::BoosterExecutor _boosters{_inventory, _currency, _field.Boosters(), _history, _goals,
                                       _input,     _events,   _controller,       _field,   _round};
  mechanics::ContinueService _continues{*_scene._continueConfig,
                                        _currency,
                                        _rewards,
                                        _boosters,
                                        _field,
                                        _controller,
                                        _history,
                                        _events,
                                        _round,
                                        _scene._interface->FindInChildren<board::CoreTimer>()};
  board::CellAnimateService _cellAnimations{_field.TileLayer(), _events};
  mechanics::ScoreService _score{_events, _levels, Get<mechanics::ISkillService>()};
  mechanics::BlickWaveSystem _blickWave{_events, _levels, _field, _scene._blickWavePrefab, _scene._blickWaveConfig,
                                        _round};
  mechanics::EffectsPool _effectsPool{*_scene._effectsFactory, _scope};
  mechanics::EffectsService _effects{_events, _effectsPool, _field.EffectLayer()};

  // The presenters come last because they take finished services, such as `_continues` and
  // `_score`. For the same reason they are the first to be destroyed.
  ui::EnterLevelWindowPresenter _enterLevelPresenter{_events, _windows, _round, _levels, _field.Settle(), _config};
  ui::InCorePopupWindowPresenter _popupPresenter{_events, _windows, _round};
  ui::GameOverWindowPresenter _gameOverPresenter{_events, _windows, _round, _states, _config};
  ui::ContinueWindowPresenter _continuePresenter{_events, _windows, _round, _continues, _energyCost};
  ui::WinWindowPresenter _winPresenter{_events, _windows, _round,      _states, _config,
                                       _score,  _energy,  _energyCost, _rewards};
};

CoreLifetimeScope::CoreLifetimeScope() = default;
CoreLifetimeScope::~CoreLifetimeScope() = default;

// Requires what `Members` dereferences without a check. The belt, the arrow layer, the hint hand
// and the blick wave's config are passed on as they are, and a missing continue config gets its
// defaults in `OnCreated`.
void CoreLifetimeScope::Validate(const ContentValue& source) const {
  source.Require(_generalSegment != nullptr, "generalSegment", "an asset");
  source.Require(_generalConfig != nullptr, "generalConfig", "an asset");
  source.Require(_conveyorAnimationConfig != nullptr, "conveyorAnimationConfig", "an asset");
  // An empty prefab passes, since the left side already decides. One that is set must carry the
  // tile.
  source.Require(!_blickWavePrefab || _blickWavePrefab->Prototype().Find<mechanics::BlickWaveTile>() != nullptr,
                 "blickWavePrefab", "a template with a BlickWaveTile");
  source.Require(_hintConfig != nullptr, "hintConfig", "an asset");
  source.Require(static_cast<bool>(_effectsFactory), "effectsFactory", "the name of a node");
  source.Require(_field && _field->GetNode().Find<board::HexInputController2D>() != nullptr, "field",
                 "the name of a node that has a FieldComponent and a HexInputController2D");
  source.Require(static_cast<bool>(_interface), "interface", "the name of a node");
}

void CoreLifetimeScope::OnCreated() {
  // `Members` dereferences this config while it is being built, so the defaults must be in place
  // first. They are stored in the component, which keeps them alive for as long as the services.
  if (!_continueConfig) {
    Log::Error("[CoreLifetimeScope] ContinueConfig не призначений — беру дефолтні значення балансу.");
    _continueConfig = std::make_shared<mechanics::ContinueConfig>();
  }
  _members = std::make_unique<Members>(*this);
}

void CoreLifetimeScope::OnUpdate() {
  // There are no members until `OnCreated` has finished, nor after `OnDestroyed`.
  if (_members) _members->Tick();
}

void CoreLifetimeScope::OnDisabled() {
  if (_members) _members->EndRound();
}

// The destructor of `Members` ends the round first, and only then do the services go, from the
// last to the first.
void CoreLifetimeScope::OnDestroyed() { _members.reset(); }

}  // namespace hexfold::app
