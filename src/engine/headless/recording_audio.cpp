/*
 * Notes one-shots in a bounded queue, and keeps one list entry for each running loop, which the
 * caller's handle updates and finally erases.
 */
#include "engine/headless/recording_audio.hpp"

namespace hexfold::inline engine {

namespace {

// Owns its entry from construction to destruction; a copy would erase it twice. A std::list keeps
// the iterator valid while other loops come and go. The handle must go before the list does.
class RecordedLoop final : public IAudioLoop {
 public:
  RecordedLoop(std::list<PlayingLoop>& loops, const PlayingLoop& loop)
      : _loops(loops), _entry(loops.insert(loops.end(), loop)) {}
  RecordedLoop(const RecordedLoop&) = delete;
  RecordedLoop& operator=(const RecordedLoop&) = delete;
  ~RecordedLoop() override { _loops.erase(_entry); }

  void SetGain(float gain) override { _entry->Gain = gain; }
  void SetPaused(bool paused) override { _entry->IsPaused = paused; }

 private:
  std::list<PlayingLoop>& _loops;
  std::list<PlayingLoop>::iterator _entry;
};

}  // namespace

void RecordingAudio::PlayOnce(const AudioClip& clip, float gain, float pitch) {
  if (Sounds.size() == kSoundsKept) Sounds.pop_front();
  Sounds.push_back({clip.AssetName(), gain, pitch});
}

std::unique_ptr<IAudioLoop> RecordingAudio::StartLoop(const AudioClip& clip, float gain) {
  ++LoopsStarted;
  return std::make_unique<RecordedLoop>(_loops, PlayingLoop{clip.AssetName(), gain});
}

}  // namespace hexfold::inline engine
