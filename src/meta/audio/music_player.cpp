/*
 * Plays music through two audio sources on one node, so that one track can fade out while the next
 * fades in. Play swaps the active voice, and Fade ramps a volume and then keeps, pauses or stops
 * the source. Initialize must come first, since Play does nothing without the node.
 */
#include "meta/audio/music_player.hpp"

#include "engine/scene/world.hpp"

namespace hexfold::meta {

MusicPlayer::~MusicPlayer() {
  if (_node) _node->Destroy();
}

void MusicPlayer::Initialize() {
  _node = &Node::Create("[MusicPlayer]");
  World::Current().KeepAcrossLoads(*_node);
  for (Voice& voice : _voices) {
    voice.Source = &_node->Add<AudioSource>();
    voice.Source->SetVolume(0);
  }
  // Applied once by hand, so that the present setting counts before any change is signalled.
  ApplyMute();

  _settings.Changed.Add(this, &MusicPlayer::ApplyMute);
  _events.AddEventListeners(CustomEventType::Pause, this, &MusicPlayer::OnPause);
  _events.AddEventListeners(CustomEventType::Resume, this, &MusicPlayer::OnResume);
}

void MusicPlayer::Play(const AudioClipPtr& clip) {
  if (!_node || !clip) return;

  if (Active().Source->Clip() != clip || !Active().Source->IsPlaying()) {
    // The old voice must be faded before the index flips, because Active() means the other one
    // afterwards.
    Fade(Active(), 0, VoiceEnd::Stop);
    _activeIndex = 1 - _activeIndex;
    AudioSource& source = *Active().Source;
    source.SetClip(clip);
    source.SetVolume(0);
    source.Play();
  }
  Fade(Active(), _config.MasterVolume, VoiceEnd::Keep);
}

void MusicPlayer::Fade(Voice& voice, float target, VoiceEnd end) {
  AudioSource* source = voice.Source.Get();
  if (source == nullptr) return;

  // Without this, the tween of an earlier fade-out could still stop a voice that has been taken up
  // again.
  voice.Fading.Cancel();
  const float duration = target > source->Volume() ? _config.FadeInDuration : _config.FadeOutDuration;
  const auto setVolume = [source](float volume) { source->SetVolume(volume); };
  const auto finish = [source, end] {
    if (end == VoiceEnd::Pause) source->Pause();
    if (end == VoiceEnd::Stop) source->Stop();
  };
  voice.Fading = Tween::Value(source->Volume(), target, duration, setVolume).BoundTo(*source).OnComplete(finish).Play();
}

void MusicPlayer::OnResume() {
  if (Active().Source) Active().Source->UnPause();
  Fade(Active(), _config.MasterVolume, VoiceEnd::Keep);
}

void MusicPlayer::ApplyMute() {
  for (const Voice& voice : _voices) {
    if (voice.Source) voice.Source->SetMuted(!_settings.MusicOn());
  }
}

}  // namespace hexfold::meta
