#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "meta/audio/game_audio_event.hpp"

namespace hexfold::meta {

struct AudioEventEntry {
  GameAudioEvent Event = GameAudioEvent::ButtonClick;
  // One is picked at random.
  std::vector<AudioClipPtr> Clips;
  float Volume = 0;
  // A pitch of 0 plays the clip as it is.
  float PitchMin = 0;
  float PitchMax = 0;

  HEXFOLD_FIELDS(AudioEventEntry, Event, Clips, Volume, PitchMin, PitchMax)
};

struct AudioMappingConfig : Asset {
  std::vector<AudioEventEntry> Entries;

  // The event's last entry that has clips, if any.
  const AudioEventEntry* Find(GameAudioEvent event) const {
    const auto found = std::find_if(Entries.rbegin(), Entries.rend(), [event](const AudioEventEntry& entry) {
      return entry.Event == event && !entry.Clips.empty();
    });
    return found != Entries.rend() ? &*found : nullptr;
  }

  HEXFOLD_FIELDS(AudioMappingConfig, Entries)
};

struct AudioClipEntry {
  std::string Tag;
  AudioClipPtr Clip;

  HEXFOLD_FIELDS(AudioClipEntry, Tag, Clip)
};

// Clips under names of the designer's choosing, kept as data. What plays is decided by `AudioMappingConfig`.
struct AudioClipsLibrary : Asset {
  std::vector<AudioClipEntry> Clips;

  HEXFOLD_FIELDS(AudioClipsLibrary, Clips)
};

struct MusicTrackEntry {
  std::string Name;
  AudioClipPtr Clip;

  HEXFOLD_FIELDS(MusicTrackEntry, Name, Clip)
};

struct MusicConfig : Asset {
  MusicTrackEntry MetaTrack;
  MusicTrackEntry CoreTrack;
  float FadeInDuration = 1.0F;
  float FadeOutDuration = 0.6F;
  float MasterVolume = 0.6F;

  HEXFOLD_FIELDS(MusicConfig, MetaTrack, CoreTrack, FadeInDuration, FadeOutDuration, MasterVolume)
};

}  // namespace hexfold::meta
