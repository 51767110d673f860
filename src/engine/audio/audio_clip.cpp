/*
 * Finds Ogg clips by address in the current content library; loading only resolves the path, and
 * each call makes a new clip object.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/content/content_library.hpp"

namespace hexfold::inline engine {

bool AudioClip::Exists(std::string_view address) { return ContentLibrary::Current().Has(address, ".ogg"); }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view address) {
  const ContentLibrary& library = ContentLibrary::Current();
  return std::make_shared<AudioClip>(library.Locate(library.Resolve(address, ".ogg")));
}

}  // namespace hexfold::inline engine
