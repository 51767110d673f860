#pragma once

#include <memory>

#include "board/field/field_component.hpp"
#include "mechanics/continues/continue_config.hpp"
#include "mechanics/conveyors/conveyor_belt.hpp"
#include "mechanics/effects/effects_factory.hpp"
#include "mechanics/gravity/blick_wave_system.hpp"
#include "mechanics/gravity/gravity_arrow_layer.hpp"
#include "mechanics/hints/hint_service.hpp"
#include "mechanics/round/segment_manager.hpp"

namespace hexfold::app {

// The composition root of the round scene, and its last node. The scene is loaded once and hidden between rounds, so
// the same services play every round. They are listed in core_lifetime_scope.cpp, and reached through `RoundScope`.
class CoreLifetimeScope : public Component {
 public:
  CoreLifetimeScope();
  ~CoreLifetimeScope() override;

  void Validate(const ContentValue& source) const;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  class Members;

  std::shared_ptr<mechanics::GeneralSegment> _generalSegment;
  std::shared_ptr<board::GeneralConfig> _generalConfig;
  std::shared_ptr<board::ConveyorAnimationConfig> _conveyorAnimationConfig;
  Ref<mechanics::ConveyorBelt> _conveyorBelt;
  Ref<mechanics::GravityArrowLayer> _gravityArrowLayer;
  TemplatePtr _blickWavePrefab;
  std::shared_ptr<mechanics::BlickWaveConfig> _blickWaveConfig;
  std::shared_ptr<mechanics::HintConfig> _hintConfig;
  TemplatePtr _hintHandPrefab;
  std::shared_ptr<mechanics::ContinueConfig> _continueConfig;
  Ref<mechanics::EffectsFactory> _effectsFactory;
  // The board; its node also carries the input controller and the fitter.
  Ref<board::FieldComponent> _field;
  // Above the queue, the timer and the booster panel.
  Ref<Node> _interface;

  std::unique_ptr<Members> _members;

  HEXFOLD_FIELDS(CoreLifetimeScope, _generalSegment, _generalConfig, _conveyorAnimationConfig, _conveyorBelt,
                 _gravityArrowLayer, _blickWavePrefab, _blickWaveConfig, _hintConfig, _hintHandPrefab, _continueConfig,
                 _effectsFactory, _field, _interface)
};

}  // namespace hexfold::app
