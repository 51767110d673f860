#pragma once

namespace hexfold::meta {

// Loops the main screen's track or the round's, and cross-fades between them.
class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;

  virtual void PlayMeta() = 0;
  virtual void PlayCore() = 0;
  virtual void Stop() = 0;
};

}  // namespace hexfold::meta
