#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/content/asset.hpp"

namespace hexfold::inline engine {

// An Ogg Vorbis file of the content, by address. It is decoded only when a device plays it.
class AudioClip : public Asset {
 public:
  static bool Exists(std::string_view address);
  static std::shared_ptr<AudioClip> Load(std::string_view address);

  explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace hexfold::inline engine
