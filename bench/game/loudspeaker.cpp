/*
 * Plays through OpenAL the sounds and the latest loop that were recorded, then empties the sound
 * list so that none is played twice.
 */
#include "game/loudspeaker.hpp"

#include "engine/content/read.hpp"

namespace hexfold::bench {

void Loudspeaker::Play(RecordingAudio& recording) {
  for (const PlayedSound& sound : recording.Sounds) {
    _device.PlayOnce(*LoadAsset<AudioClip>(sound.Clip), sound.Gain, sound.Pitch);
  }
  recording.Sounds.clear();

  // A changed count means that a loop was started since the last call; until then `_music` is left
  // alone.
  if (std::exchange(_loopsStarted, recording.LoopsStarted) != recording.LoopsStarted && !recording.Loops().empty()) {
    _music = _device.StartLoop(*LoadAsset<AudioClip>(recording.Loops().back().Clip), 1);
  }
  _device.Poll();
}

}  // namespace hexfold::bench
