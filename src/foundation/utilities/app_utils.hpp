#pragma once

#include <filesystem>
#include <string>

namespace hexfold::inline foundation::AppUtils {

std::filesystem::path DeviceIdFilePath();
std::string GetDeviceModel();
// The platform's id for the device, else a made-up one. The same for as long as its file stays.
std::string GetUniqueDeviceId();

}  // namespace hexfold::inline foundation::AppUtils
