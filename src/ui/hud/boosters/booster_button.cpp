/*
 * Connects one booster's button to the round: taps go to the executor, while events, refusals and
 * inventory changes come back and update its look. `OnCreated` prepares the nodes, and `Construct`
 * later stores the services, adds the listeners and draws the first real state. `RefreshUI` uses
 * the executor and the inventory unchecked, so it must not run before `Construct`. The tooltip and
 * the prompt hand each have their own cancellation source, which ends their running task when they
 * are hidden.
 */
#include "ui/hud/boosters/booster_button.hpp"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/scopes/injection.hpp"

namespace hexfold::ui {

namespace {

constexpr float kHandPressedScale = 0.85F;
constexpr float kHandStrokeSeconds = 0.12F;
constexpr float kHandRestSeconds = 0.35F;

const char* DescriptionKey(BoosterType type) {
  switch (type) {
    case BoosterType::Undo:
      return "undo";
    case BoosterType::RemoveOne:
      return "Remove_selected";
    case BoosterType::RemoveAllOfType:
      return "Remove_chips";
    case BoosterType::RemoveFiveRandom:
      return "5_Random";
    case BoosterType::UpgradeSelected:
      return "upgrade";
  }
  // Reached only by a value that no case names. Leaving out `default` lets the compiler warn when
  // a new booster has no key.
  return "";
}

Button* FindInfoButton(const Node& owner) {
  for (Button* button : owner.FindAllInChildren<Button>()) {
    const Node& node = button->GetNode();
    // The owner's own button takes the booster tap, so it is passed over whatever its name. Case
    // does not matter: `InfoButton` and `btn_INFO` both match, and the classic locale keeps that
    // independent of the user's language.
    if (&node != &owner && boost::icontains(node.Name(), "info", std::locale::classic())) return button;
  }
  return nullptr;
}

// A badge shows a number above 0, and is otherwise hidden and empty.
void ShowBadge(const Ref<Node>& badge, const Ref<Label>& label, int number) {
  if (badge) badge->SetActive(number > 0);
  if (label) label->SetText(number > 0 ? std::to_string(number) : "");
}

}  // namespace

void BoosterButton::OnCreated() {
  const Ref<Button> button = GetNode().Find<Button>();
  button->OnClick.Add(this, &BoosterButton::OnClick);

  if (!_promptHand) _promptHand = GetNode().FindChild("PromptHand");
  // Must be read before `HidePrompts`, which writes this scale back to the hand. In the other
  // order the hand would lose the size it has in the scene.
  if (_promptHand) _promptHandBaseScale = _promptHand->Scale();
  SetUpTooltip();
  HidePrompts();
  SetActiveState(true);
}

void BoosterButton::SetUpTooltip() {
  // Without a panel the info button gets no listener, which is why `OnInfoClick` can use the panel
  // unchecked.
  if (!_tooltipPanel) return;
  if (!_tooltipLabel) _tooltipLabel = _tooltipPanel->FindInChildren<Label>();
  auto* tooltipButton = _tooltipPanel->Find<Button>();
  // A tap on the bubble itself closes it, so the panel is given a button if it has none.
  if (tooltipButton == nullptr) tooltipButton = &_tooltipPanel->Add<Button>();
  tooltipButton->OnClick.Add(this, &BoosterButton::HideTooltip);

  if (!_infoButton) _infoButton = FindInfoButton(GetNode());
  if (_infoButton) _infoButton->OnClick.Add(this, &BoosterButton::OnInfoClick);
}

void BoosterButton::OnStarted() {
  // Outside a round there is nothing to inject from. The button then has no executor, and a tap
  // merely hides the prompts.
  if (RoundScope::Exists()) InjectFromRound(GetNode());
}

void BoosterButton::Construct(mechanics::IBoosterExecutor& executor, meta::IBoosterInventory& inventory,
                              IEventManager& events, ILocalizationService* localization, meta::IAudioService* audio) {
  _executor = &executor;
  _inventory = &inventory;
  _localization = localization;
  _audio = audio;
  inventory.OnChanged.Add(this, &BoosterButton::OnInventoryChanged);
  executor.Refused.Add(this, &BoosterButton::OnRefused);
  Listen(events);
  // Comes after the pointers are set, because it reads the count, the cost and the usability
  // through them.
  RefreshUI();
}

void BoosterButton::Listen(IEventManager& events) {
  using enum CustomEventType;
  events.AddEventListeners(BoosterSelectionStarted, this, &BoosterButton::OnSelectionStarted);
  events.AddEventListeners(BoosterSelectionCancelled, this, &BoosterButton::OnSelectionEnded);
  events.AddEventListeners(BoosterUsed, this, &BoosterButton::OnBoosterUsed);
  events.AddEventListeners(MovePerformed, this, &BoosterButton::OnMovePerformed);
  events.AddEventListeners(CellSpawned, this, &BoosterButton::OnCellSpawned);
  events.AddEventListeners(HintBoosterHand, this, &BoosterButton::OnHintBoosterHand);
  events.AddEventListeners(HintBoosterTooltip, this, &BoosterButton::OnHintBoosterTooltip);
  events.AddEventListeners(ChangeCurrency, this, &BoosterButton::OnCurrencyChanged);
  events.AddEventListeners(PlayerInteracted, this, &BoosterButton::HidePromptHand);
  events.AddEventListeners(LevelReady, this, &BoosterButton::RefreshUI);
  // These refresh at the end of the frame, unlike the events above that refresh at once.
  for (const auto kind : {Start, ChainComplete, UnlockInput}) {
    events.AddEventListeners(kind, this, &BoosterButton::OnBoardChanged);
  }
}

// The tap takes its turn among the player's actions, and the executor judges it then, as a tap at rest.
void BoosterButton::OnClick() {
  HidePrompts();
  if (_executor != nullptr) _executor->TapAsync(_type).Forget("[BoosterButton] TapAsync failed: {0}");
}

void BoosterButton::OnRefused(BoosterType type, mechanics::BoosterRefusal refusal) {
  // The signal carries refusals of every booster, so without this test all the buttons would play
  // the sound.
  if (type != _type) return;
  PlaySound(refusal == mechanics::BoosterRefusal::Unaffordable ? meta::GameAudioEvent::ExtraSlotPurchaseFailed
                                                               : meta::GameAudioEvent::CellMoveBlocked);
}

void BoosterButton::PlaySound(meta::GameAudioEvent sound) const {
  if (_audio != nullptr) _audio->PlaySound(sound);
}

void BoosterButton::RefreshUI() {
  const int count = _inventory->GetCount(_type);
  ShowBadge(_countObject, _countLabel, count);
  // The price appears only when the stock is empty. With 3 in stock the badges show "3" and no
  // price; with none and a cost of 100 they show no count and "100".
  ShowBadge(_priceObject, _priceLabel, count > 0 ? 0 : _inventory->GetCoinCost(_type));
  SetActiveState(_executor->CanUse(_type));
}

// Listeners that come after this one may still change what can be used, or begin a choice, whose look then stays.
Task<> BoosterButton::RefreshAfterDispatch() {
  co_await EndOfFrame();
  // Tested after the wait, so that a choice begun in the same frame is noticed.
  if (!_selecting) RefreshUI();
}

void BoosterButton::SetActiveState(bool active) {
  // Without a grayscale material the images keep the default one in both states.
  const auto& material = active || !_grayscaleMaterial ? _defaultMaterial : _grayscaleMaterial;
  for (const Ref<Image>& image : _images) {
    if (image) image->SetMaterial(material);
  }
  for (const Ref<Node>& overlay : _lockedOverlay) {
    if (overlay) overlay->SetActive(active);
  }
}

void BoosterButton::OnInventoryChanged(BoosterType type, int /*count*/) {
  if (type == _type) RefreshUI();
}

void BoosterButton::OnSelectionStarted(const BoosterSelectionStartedEvent& selection) {
  // Every button notes the choice, not just the chosen one, so that the deferred refresh leaves
  // the others grey too.
  _selecting = selection.Type;
  SetActiveState(selection.Type == _type);
}

void BoosterButton::OnSelectionEnded() {
  _selecting.reset();
  RefreshUI();
}

void BoosterButton::OnBoosterUsed(const BoosterUsedEvent& /*use*/) {
  HidePromptHand();
  OnSelectionEnded();
}

void BoosterButton::OnMovePerformed(const MovePerformedEvent& /*move*/) {
  HidePrompts();
  RefreshUI();
}

void BoosterButton::OnHintBoosterHand(const HintBoosterHandEvent& hint) {
  if (hint.Type != _type || !_promptHand) return;
  _promptHand->SetActive(true);
  // The token ties the pulse to `_pulse`, through which `HidePromptHand` stops it.
  PulseAsync(_pulse.Renew()).Forget();
}

Task<> BoosterButton::PulseAsync(CancellationToken token) {
  co_await CancelWith(token);
  const Vec2 rest = _promptHandBaseScale;
  // Relative to the hand's own size: a hand with scale 2 shrinks to 1.7. One round takes 0.12 +
  // 0.12 + 0.35 = 0.59 seconds.
  const Vec2 pressed = rest * kHandPressedScale;
  const auto stroke = [&](Vec2 from, Vec2 to) {
    return Tween::Scale(*_promptHand, from, to, kHandStrokeSeconds).WithEase(Ease::OutQuad).BoundTo(token);
  };
  while (_promptHand) {
    co_await Sequence()
        .Append(stroke(rest, pressed))
        .Append(stroke(pressed, rest))
        .AppendInterval(kHandRestSeconds)
        .Play();
  }
}

void BoosterButton::HidePromptHand() {
  // The pulse is stopped first, so that no tween writes the scale after the reset. It may stop in
  // mid-stroke, which is why the scale has to be restored.
  _pulse.Cancel();
  if (!_promptHand) return;
  _promptHand->SetScale(_promptHandBaseScale);
  _promptHand->SetActive(false);
}

void BoosterButton::OnInfoClick() {
  if (_tooltipPanel->IsActive()) {
    HideTooltip();
  } else {
    ShowTooltipAsync().Forget();
  }
}

void BoosterButton::OnHintBoosterTooltip(const HintBoosterTooltipEvent& hint) {
  if (hint.Type == _type) ShowTooltipAsync().Forget();
}

Task<> BoosterButton::ShowTooltipAsync() {
  if (!_tooltipPanel) co_return;
  // A bubble is wider than its button, so a neighbour's would lie across it.
  if (const Node* row = GetNode().Parent()) {
    // The row holds this button as well, so its own bubble and timer are also reset before it is
    // shown again.
    for (BoosterButton* neighbour : row->FindAllInChildren<BoosterButton>()) neighbour->HideTooltip();
  }
  if (_tooltipLabel && _localization != nullptr) _tooltipLabel->SetText(_localization->Get(DescriptionKey(_type)));
  _tooltipPanel->SetActive(true);
  co_await Delay(kTooltipVisibleSeconds, _tooltipTimer.Renew());
  HideTooltip();
}

void BoosterButton::HideTooltip() {
  // Also ends the wait of a bubble that is closed early, so that an old timer does not cut short
  // the next one.
  _tooltipTimer.Cancel();
  if (_tooltipPanel) _tooltipPanel->SetActive(false);
}

void BoosterButton::HidePrompts() {
  HidePromptHand();
  HideTooltip();
}

}  // namespace hexfold::ui
