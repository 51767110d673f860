#pragma once

#include "engine/graphics/label.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/events/round_events.hpp"
#include "foundation/settings/localization_service.hpp"

namespace hexfold::ui {

// Says what to tap while a booster waits for its cell. It is hidden from the outset and so never starts by itself: a
// node above it must be injected.
class BoosterSelectionHint : public Component {
 public:
  void Construct(IEventManager& events, ILocalizationService& localization);

 protected:
  void OnCreated() override { Hide(); }

 private:
  void OnSelectionStarted(const BoosterSelectionStartedEvent& selection);
  void OnBoosterUsed(const BoosterUsedEvent& /*use*/) { Hide(); }
  void Hide();

  Ref<Label> _hintText;
  ILocalizationService* _localization = nullptr;

  HEXFOLD_FIELDS(BoosterSelectionHint, _hintText)
};

}  // namespace hexfold::ui
