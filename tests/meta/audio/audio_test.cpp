/*
 * Drives sound effects and music through game events, settings and direct calls, and reads the
 * result from the simulated audio device. Sounds are compared as text made of clip name and gain,
 * so one string shows which clips played, in what order and how loud. Music is compared as the
 * list of loops still playing after some game time, which makes fades, pauses and restarts
 * visible. Both fixtures fill their configuration before they initialize the service under test.
 */
#include "meta/audio/audio_service.hpp"
#include "meta/audio/music_player.hpp"
#include "meta/support/economy_test.hpp"

namespace hexfold::meta {
namespace {

using testing::ElementsAre;
using Bus = CustomEventType;

// The name is set twice, as the clip's own and as its asset name.
AudioClipPtr Clip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>(name);
  clip->SetAssetName(name);
  return clip;
}

class SoundTest : public EconomyTest {
 protected:
  // Each event plays a clip of its own name.
  SoundTest() {
    // One entry per enumerator, in the order of the enum, at gain 1. Entry() relies on this order.
    for (const auto& [name, value] : Enumerators(GameAudioEvent{})) {
      _mapping.Entries.push_back({GameAudioEvent{value}, {Clip(std::string(name))}, 1});
    }
    _audio.Initialize();
  }

  // Returns what played since the last reading, not just the answer to this event: sounds left
  // over from earlier calls come first in the text.
  template <class... Payload>
  std::string SoundOf(Bus kind, const Payload&... payload) {
    _events.DispatchEvent(kind, payload...);
    return Heard();
  }

  std::string Heard() {
    std::string heard;
    // Taking the list away empties the device's record, so a sound is reported once.
    for (const PlayedSound& sound : std::exchange(_platform.Audio().Sounds, {})) {
      heard += Format("{0}{1} {2:F1}", heard.empty() ? "" : ", ", sound.Clip, sound.Gain);
    }
    return heard;
  }

  // Uses the event's value as an index, which holds while the enum counts up from 0 without gaps.
  // Entries that a test appends come later and are not reached this way.
  AudioEventEntry& Entry(GameAudioEvent event) { return _mapping.Entries.at(static_cast<std::size_t>(event)); }

  AudioMappingConfig _mapping;
  BankConfig _bankConfig = FromJson<BankConfig>(R"({"products": [{"productId": "coins", "amount": 10}]})");
  IAPServiceStub _store;
  BankService _bank{_bankConfig, _store, _currency, _energy};
  GameSettings _settings;
  AudioService _audio{_events, _mapping, _bank, _settings};
};

TEST_F(SoundTest, MergesGrowLouderAlongACascade) {
  // The gain grows by 0.4 a step from 1.0 and stops at 2.5: step 2 gives 1.8, and step 4 would
  // give 2.6. A step of -1 counts as 0.
  for (int step = -1; step < 6; ++step) _events.DispatchEvent(Bus::CellMatched, CellMatchedEvent{.ChainStep = step});
  EXPECT_EQ(Heard(),
            "CellMatch 1.0, CellMatch 1.0, CellMatch 1.4, CellMatch 1.8, CellMatch 2.2, CellMatch 2.5, CellMatch 2.5");
  EXPECT_EQ(SoundOf(Bus::CellUpgraded, CellUpgradedEvent{.ChainStep = 2}), "CellUpgrade 1.8");
}

TEST_F(SoundTest, WhatHappenedChoosesTheSound) {
  EXPECT_EQ(SoundOf(Bus::Start), "GameStart 1.0");
  EXPECT_EQ(SoundOf(Bus::CellPromoted, CellPromotedEvent{}), "CrownLand 1.0");
  EXPECT_EQ(SoundOf(Bus::BoosterUsed, BoosterUsedEvent{BoosterType::Undo}), "BoosterActivate 1.0");
  EXPECT_EQ(SoundOf(Bus::BoosterUsed, BoosterUsedEvent{BoosterType::UpgradeSelected}), "RankUpgrade 1.0");
  EXPECT_EQ(SoundOf(Bus::BoosterCellsRemoved, BoosterCellsRemovedEvent{1}), "BoosterRemoveSingle 1.0");
  EXPECT_EQ(SoundOf(Bus::BoosterCellsRemoved, BoosterCellsRemovedEvent{3}), "BoosterRemoveMultiple 1.0");
  // With no clip to play for several cells, the sound for a single cell steps in.
  Entry(GameAudioEvent::BoosterRemoveMultiple).Clips.clear();
  EXPECT_EQ(SoundOf(Bus::BoosterCellsRemoved, BoosterCellsRemovedEvent{3}), "BoosterRemoveSingle 1.0");

  _bank.Purchase(_bankConfig.Products[0]);
  _currency.TrySpend(CurrencyType::Coins, 5);
  // The purchase credits its 10 coins before it reports success, so the gain is heard first. Those
  // coins also pay for the 5 spent.
  EXPECT_EQ(Heard(), "CurrencyGain 1.0, PurchaseSuccess 1.0, CurrencySpend 1.0");
}

TEST_F(SoundTest, TheLastPlayableEntryTheVolumeAndTheSwitchAllCount) {
  _mapping.Entries.push_back({GameAudioEvent::Pause, {Clip("later")}, 0.8F});
  // Of several entries for an event the last one with a clip wins. This one has none, so "later"
  // plays at 0.8 * 0.5 = 0.4.
  _mapping.Entries.push_back({GameAudioEvent::Pause, {}, 1});
  _audio.SetSoundVolume(0.5F);
  EXPECT_EQ(SoundOf(Bus::Pause), "later 0.4");

  _settings.SetSoundOn(false);
  _audio.PlaySound(GameAudioEvent::ButtonClick);
  // Empty for both calls: a click played in spite of the switch would still be in the record.
  EXPECT_EQ(SoundOf(Bus::Pause), "");
}

TEST_F(SoundTest, PitchIsDrawnFromItsRange) {
  const auto pitchOf = [this](float min, float max) {
    Entry(GameAudioEvent::ButtonClick).PitchMin = min;
    Entry(GameAudioEvent::ButtonClick).PitchMax = max;
    _audio.PlaySound(GameAudioEvent::ButtonClick);
    return _platform.Audio().Sounds.back().Pitch;
  };
  // A range of 0 to 0 means normal pitch, and a reversed range yields its minimum.
  EXPECT_EQ(pitchOf(0, 0), 1);
  EXPECT_EQ(pitchOf(1.2F, 0.8F), 1.2F);
  EXPECT_NEAR(pitchOf(2, 3), 2.5F, 0.5F);
  EXPECT_NE(pitchOf(2, 3), pitchOf(2, 3));
}

class MusicTest : public PlatformTest {
 protected:
  // The menu track starts here, so each music test begins with it fading in from silence.
  MusicTest() {
    _config.MetaTrack.Clip = Clip("menu");
    _config.CoreTrack.Clip = Clip("round");
    _music.Initialize();
    _music.PlayMeta();
  }

  // Lets game time pass, then lists the loops with their current gain, including those still
  // fading out.
  std::vector<std::string> LoopsAfter(float seconds) {
    RunSeconds(seconds);
    std::vector<std::string> loops;
    for (const PlayingLoop& loop : _platform.Audio().Loops()) {
      loops.push_back(Format("{0} {1:F1}{2}", loop.Clip, loop.Gain, loop.IsPaused ? " paused" : ""));
    }
    return loops;
  }

  EventManager _events;
  MusicConfig _config;
  GameSettings _settings;
  MusicPlayer _music{_events, _config, _settings};
};

TEST_F(MusicTest, TracksCrossFadeAndOnlyAnotherTrackRestarts) {
  // The fade-in takes a second to reach 0.6, so half a second gives 0.3. Asking again for the
  // current track must not start a new loop.
  EXPECT_THAT(LoopsAfter(0.5F), ElementsAre("menu 0.3"));
  _music.PlayMeta();
  EXPECT_THAT(LoopsAfter(2), ElementsAre("menu 0.6"));
  EXPECT_EQ(_platform.Audio().LoopsStarted, 1);

  _music.PlayCore();
  EXPECT_THAT(LoopsAfter(0.3F), ElementsAre("menu 0.3", "round 0.2"));
  _music.PlayMeta();
  EXPECT_THAT(LoopsAfter(2), ElementsAre("menu 0.6"));
  // The menu loop that was fading out is not picked up again. Going back starts a third loop.
  EXPECT_EQ(_platform.Audio().LoopsStarted, 3);

  _music.Stop();
  EXPECT_THAT(LoopsAfter(1), ElementsAre());
}

TEST_F(MusicTest, APauseHoldsTheTrackAndTheSwitchOnlyMutesIt) {
  RunSeconds(2);
  _events.DispatchEvent(Bus::Pause);
  RunSeconds(0.3F);
  // Resuming after 0.3 seconds, with the pause still recent, has to bring the same loop back to
  // full gain.
  _events.DispatchEvent(Bus::Resume);
  EXPECT_THAT(LoopsAfter(2), ElementsAre("menu 0.6"));

  _events.DispatchEvent(Bus::Pause);
  EXPECT_THAT(LoopsAfter(1), ElementsAre("menu 0.0 paused"));
  _events.DispatchEvent(Bus::Resume);
  _settings.SetMusicOn(false);
  // Switched off, the loop runs on at gain 0 and is not paused, so switching on is heard at once,
  // without a fade or a new loop.
  EXPECT_THAT(LoopsAfter(2), ElementsAre("menu 0.0"));
  _settings.SetMusicOn(true);
  EXPECT_THAT(LoopsAfter(0), ElementsAre("menu 0.6"));
  EXPECT_EQ(_platform.Audio().LoopsStarted, 1);
}

}  // namespace
}  // namespace hexfold::meta
