#pragma once

#include <string>

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::inline foundation {

// The two "AndServer" values behave like the plain ones: nothing is sent anywhere.
enum class PlaceOfSafe { PlayerPrefs, FileSystem, PlayerPrefsAndServer, FileSystemAndServer };
HEXFOLD_ENUM(PlaceOfSafe, PlayerPrefs, FileSystem, PlayerPrefsAndServer, FileSystemAndServer)

enum class HashType { NONE, MD5, SHA1, SHA256, SHA384, SHA512 };
HEXFOLD_ENUM(HashType, NONE, MD5, SHA1, SHA256, SHA384, SHA512)

struct SaveSettings : Asset {
  // The preference entry that lists the stored paths.
  std::string KeyForPlayerPrefs;
  foundation::PlaceOfSafe PlaceOfSafe = PlaceOfSafe::PlayerPrefs;
  bool IsZipForFileAndServer = false;
  // The digest in front of a packed save.
  foundation::HashType HashType = HashType::SHA256;
  // Accepted in content, but saves are not encrypted.
  std::string Password;
  bool IsEncriptForFileAndServer = false;

  HEXFOLD_FIELDS(SaveSettings, Password, KeyForPlayerPrefs, PlaceOfSafe, IsZipForFileAndServer,
                 IsEncriptForFileAndServer, HashType)
};

}  // namespace hexfold::inline foundation
