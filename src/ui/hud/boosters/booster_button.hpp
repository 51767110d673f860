/*
 * Declares a scene component that shows the stock, price and usability of one booster and passes
 * its taps on. The nodes, materials and booster type come from the described fields, while the
 * services arrive through `Construct`. Most event handlers end in a refresh that reads everything
 * anew from those services, so little state is kept here beyond the pending choice and the
 * prompts.
 */
#pragma once

#include <vector>

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/meta_events.hpp"
#include "foundation/events/round_events.hpp"
#include "foundation/settings/localization_service.hpp"
#include "mechanics/boosters/booster_executor.hpp"
#include "meta/audio/audio_service.hpp"
#include "meta/economy/booster_inventory.hpp"

namespace hexfold::ui {

// One booster's button: its count or its price, in colour while it can be used, with a tooltip and the hand by which
// the hints point at it. Stands beside a `Button`.
class BoosterButton : public Component {
 public:
  static constexpr float kTooltipVisibleSeconds = 2.5F;

  // `localization` and `audio` may be null: the tooltip then keeps the text it has, and refusals
  // are silent.
  void Construct(mechanics::IBoosterExecutor& executor, meta::IBoosterInventory& inventory, IEventManager& events,
                 ILocalizationService* localization, meta::IAudioService* audio);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  // Stops the pulse and the tooltip's timer too, so that neither prompt is still up when the
  // button is enabled again.
  void OnDisabled() override { HidePrompts(); }

 private:
  void SetUpTooltip();
  void Listen(IEventManager& events);

  void OnClick();
  void OnRefused(BoosterType type, mechanics::BoosterRefusal refusal);
  void PlaySound(meta::GameAudioEvent sound) const;

  void RefreshUI();
  Task<> RefreshAfterDispatch();
  // Changes the look only. A grey button still passes its taps to the executor, which decides and
  // may refuse.
  void SetActiveState(bool active);

  void OnInventoryChanged(BoosterType type, int count);
  void OnSelectionStarted(const BoosterSelectionStartedEvent& selection);
  void OnSelectionEnded();
  void OnBoosterUsed(const BoosterUsedEvent& use);
  void OnMovePerformed(const MovePerformedEvent& move);
  void OnCellSpawned(const CellSpawnedEvent& /*spawn*/) { RefreshUI(); }
  void OnCurrencyChanged(const ChangeCurrencyEvent& /*change*/) { RefreshUI(); }
  void OnBoardChanged() { RefreshAfterDispatch().Forget(); }

  void OnHintBoosterHand(const HintBoosterHandEvent& hint);
  Task<> PulseAsync(CancellationToken token);
  void HidePromptHand();

  void OnInfoClick();
  void OnHintBoosterTooltip(const HintBoosterTooltipEvent& hint);
  Task<> ShowTooltipAsync();
  void HideTooltip();
  void HidePrompts();

  // Events and signals that name another booster are ignored, apart from a selection, which greys
  // this button.
  BoosterType _type = BoosterType::Undo;
  Ref<Node> _countObject;
  Ref<Label> _countLabel;
  Ref<Node> _priceObject;
  Ref<Label> _priceLabel;
  std::vector<Ref<Image>> _images;
  // Active while the button is in colour.
  std::vector<Ref<Node>> _lockedOverlay;
  // The panel is optional. The label, the info button and the hand below may be left empty, and
  // are then looked up among the nodes.
  Ref<Node> _tooltipPanel;
  Ref<Label> _tooltipLabel;
  Ref<Button> _infoButton;
  Ref<Node> _promptHand;
  MaterialPtr _defaultMaterial;
  MaterialPtr _grayscaleMaterial;

  // Not owned, and null until `Construct` has run.
  mechanics::IBoosterExecutor* _executor = nullptr;
  meta::IBoosterInventory* _inventory = nullptr;
  ILocalizationService* _localization = nullptr;
  meta::IAudioService* _audio = nullptr;

  // The booster that is waiting for its cell, be it this one or another.
  std::optional<BoosterType> _selecting;
  // Separate from `_pulse`, so that closing the tooltip leaves the hand moving.
  CancellationSource _tooltipTimer;
  CancellationSource _pulse;
  Vec2 _promptHandBaseScale{1};

  // The members missing from this list are set at run time.
  HEXFOLD_FIELDS(BoosterButton, _type, _countObject, _countLabel, _priceObject, _priceLabel, _images, _lockedOverlay,
                 _tooltipPanel, _tooltipLabel, _infoButton, _promptHand, _defaultMaterial, _grayscaleMaterial)
};

}  // namespace hexfold::ui
