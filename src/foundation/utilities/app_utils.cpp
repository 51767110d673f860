/*
 * Gives callers the device's model name and an id that lasts between runs. The id is read from a
 * file in the data folder; when that yields nothing, one is chosen and written there, so later
 * calls find the same text.
 */
#include "foundation/utilities/app_utils.hpp"

#include <random>

#include <fmt/format.h>

#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::inline foundation::AppUtils {

namespace {

// Version 4: all random but for the version digit and two variant bits.
std::string NewGuid() {
  std::random_device random;
  // The third group has 4 as its first digit, and the fourth falls between 8000 and bfff: the
  // random bits 0x1234 become 9234.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xFFFFU, random() & 0xFFFU,
                     (random() & 0x3FFFU) | 0x8000U, random() & 0xFFFFU, random());
}

}  // namespace

std::filesystem::path DeviceIdFilePath() { return IPlatform::Current().DataFolder() / "device_id"; }

std::string GetDeviceModel() { return IPlatform::Current().Device().Model; }

std::string GetUniqueDeviceId() {
  IPlatform& platform = IPlatform::Current();
  const auto file = DeviceIdFilePath();
  std::string id(Trim(platform.Files().Exists(file) ? ReadText(platform.Files(), file) : ""));
  // A missing file and one that holds nothing but white space both lead here.
  if (id.empty()) {
    id = platform.Device().UniqueId.empty() ? NewGuid() : platform.Device().UniqueId;
    WriteAtomically(platform.Files(), file, id);
  }
  return id;
}

}  // namespace hexfold::inline foundation::AppUtils
