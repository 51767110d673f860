/*
 * Turns game events into sounds, played through one audio source. `Initialize` creates the source
 * and subscribes to the event bus and the bank; until then `PlaySound` does nothing. Events that
 * map to one fixed sound are wired by `PlayOn`, while those whose payload decides the sound or its
 * volume have handlers of their own. All of them end in `PlaySound`, which applies the player's
 * setting, the mapping and the volumes.
 */
#include "meta/audio/audio_service.hpp"

#include <algorithm>

#include "engine/base/random.hpp"
#include "engine/scene/world.hpp"

namespace hexfold::meta {
namespace {

float ChoosePitch(const AudioEventEntry& entry) {
  // Draws only from a proper range. With equal or reversed bounds the lower field is used as it
  // is, and a result of 0 or less becomes the normal pitch 1.
  const float pitch =
      entry.PitchMin < entry.PitchMax ? CosmeticRandom().Range(entry.PitchMin, entry.PitchMax) : entry.PitchMin;
  return pitch > 0 ? pitch : 1;
}

}  // namespace

// Longer chains sound louder: step 0 gives 1, step 1 gives 1.4, step 3 gives 2.2, and step 4 would
// give 2.6 but is held at 2.5. Negative steps count as 0.
float CascadeVolume(int chainStep) {
  constexpr float kRisePerStep = 0.4F;
  constexpr float kLoudest = 2.5F;
  return std::min(1 + kRisePerStep * static_cast<float>(std::max(chainStep, 0)), kLoudest);
}

AudioService::~AudioService() {
  // The node outlives scene loads, so it has to be destroyed here. There is none if `Initialize`
  // never ran.
  if (_source) _source->GetNode().Destroy();
}

template <class Payload>
void AudioService::PlayOn(CustomEventType kind, GameAudioEvent sound) {
  // The lambda takes any arguments and ignores them, so it fits events with and without a payload.
  _subscriptions.push_back(_events.Subscribe<Payload>(kind, [this, sound](const auto&...) { PlaySound(sound); }));
}

void AudioService::Initialize() {
  Node& node = Node::Create("[AudioService]");
  // Without this a scene change would destroy the node and leave `_source` pointing at nothing.
  World::Current().KeepAcrossLoads(node);
  _source = &node.Add<AudioSource>();

  using Bus = CustomEventType;
  using Sound = GameAudioEvent;
  PlayOn(Bus::Start, Sound::GameStart);
  PlayOn(Bus::GameOver, Sound::GameOver);
  PlayOn(Bus::LevelComplete, Sound::LevelComplete);
  PlayOn(Bus::Pause, Sound::Pause);
  PlayOn(Bus::Resume, Sound::Resume);
  PlayOn(Bus::ChainComplete, Sound::ChainComplete);
  PlayOn(Bus::SelectCell, Sound::CellSelect);
  PlayOn(Bus::MoveBlocked, Sound::CellMoveBlocked);
  PlayOn(Bus::BlockerDestroyed, Sound::BlockerBreak);
  PlayOn<MovePerformedEvent>(Bus::MovePerformed, Sound::CellMove);
  PlayOn<CellSpawnedEvent>(Bus::CellSpawned, Sound::CellSpawn);
  PlayOn<CellPromotedEvent>(Bus::CellPromoted, Sound::CrownLand);
  PlayOn<CellMergeFlightEvent>(Bus::CellMergeFlight, Sound::MergeBurst);
  PlayOn<ScorePopEvent>(Bus::ScorePop, Sound::CoinFlight);
  PlayOn<ExtraSlotPurchasedEvent>(Bus::ExtraSlotPurchased, Sound::ExtraSlotPurchased);
  PlayOn<ExtraSlotPurchaseFailedEvent>(Bus::ExtraSlotPurchaseFailed, Sound::ExtraSlotPurchaseFailed);
  PlayOn<RankUpgraderActivatedEvent>(Bus::RankUpgraderActivated, Sound::RankUpgrade);
  PlayOn<GoalCompletedEvent>(Bus::GoalCompleted, Sound::GoalComplete);

  _events.AddEventListeners(Bus::CellMatched, this, &AudioService::OnCellMatched);
  _events.AddEventListeners(Bus::CellUpgraded, this, &AudioService::OnCellUpgraded);
  _events.AddEventListeners(Bus::ChangeCurrency, this, &AudioService::OnCurrencyChanged);
  _events.AddEventListeners(Bus::BoosterUsed, this, &AudioService::OnBoosterUsed);
  _events.AddEventListeners(Bus::BoosterCellsRemoved, this, &AudioService::OnBoosterCellsRemoved);
  _bank.OnPurchaseSuccess.Add(this, [this](const BankProduct& /*product*/) { PlaySound(Sound::PurchaseSuccess); });
}

void AudioService::PlaySound(GameAudioEvent event, float volumeScale) {
  if (!_source || !_settings.SoundOn()) return;
  const AudioEventEntry* entry = _mapping.Find(event);
  if (entry == nullptr) return;
  const AudioClipPtr& clip = CosmeticRandom().Pick(entry->Clips);
  // An entry may list an empty clip slot, and picking it plays nothing.
  if (!clip) return;

  // The source is shared, so the pitch is set before every sound, or the last one's would carry
  // over.
  _source->SetPitch(ChoosePitch(*entry));
  // The factors multiply: a scale of 1.4, a player volume of 0.5 and an entry volume of 0.8 give
  // 0.56.
  _source->PlayOneShot(*clip, std::max(volumeScale, 0.0F) * _volumes.SoundVolume() * entry->Volume);
}

void AudioService::SetSoundVolume(float volume) {
  _volumes.SetSoundVolume(volume);
  _volumes.Save();
}

void AudioService::SetMusicVolume(float volume) {
  _volumes.SetMusicVolume(volume);
  _volumes.Save();
}

void AudioService::MuteAll(bool mute) {
  _volumes.SetMuted(mute);
  _volumes.Save();
}

void AudioService::OnCellMatched(const CellMatchedEvent& match) {
  PlaySound(GameAudioEvent::CellMatch, CascadeVolume(match.ChainStep));
}

void AudioService::OnCellUpgraded(const CellUpgradedEvent& upgrade) {
  PlaySound(GameAudioEvent::CellUpgrade, CascadeVolume(upgrade.ChainStep));
}

void AudioService::OnCurrencyChanged(const ChangeCurrencyEvent& change) {
  // An amount of 0 sounds as a gain.
  PlaySound(change.Amount < 0 ? GameAudioEvent::CurrencySpend : GameAudioEvent::CurrencyGain);
}

void AudioService::OnBoosterUsed(const BoosterUsedEvent& use) {
  PlaySound(use.Type == BoosterType::UpgradeSelected ? GameAudioEvent::RankUpgrade : GameAudioEvent::BoosterActivate);
}

void AudioService::OnBoosterCellsRemoved(const BoosterCellsRemovedEvent& removal) {
  // The mapping is checked first because an unmapped sound would be silent: three removed cells
  // without an entry for several play the single sound instead.
  const bool soundsMultiple = removal.Count > 1 && _mapping.Find(GameAudioEvent::BoosterRemoveMultiple) != nullptr;
  PlaySound(soundsMultiple ? GameAudioEvent::BoosterRemoveMultiple : GameAudioEvent::BoosterRemoveSingle);
}

}  // namespace hexfold::meta
