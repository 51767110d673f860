#pragma once

// The part of a phone's framework that the game calls. Like the real one, it throws for a class or method that it does
// not know, for arguments of the wrong type, and for what its SDK level does not have.

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/native_bridge.hpp"

namespace hexfold::inline engine {

struct SimulatedIntent {
  std::string Action;
  std::string Data;
  // "package/class".
  std::string Component;
  int Flags = 0;

  bool operator==(const SimulatedIntent&) const = default;
};

// A one-shot has one timing. There are no amplitudes at the default strength.
struct SimulatedVibration {
  std::vector<std::int64_t> Timings;
  std::vector<int> Amplitudes;
  int Repeat = -1;

  bool operator==(const SimulatedVibration&) const = default;
};

struct SimulatedChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 0;
  bool Vibrates = false;
  bool HasSound = true;

  bool operator==(const SimulatedChannel&) const = default;
};

class SimulatedPhone final : public INativeBridge {
 public:
  static constexpr std::string_view kPackageName = "org.hexfold.game";
  static constexpr std::size_t kVibrationsKept = 1000;

  NativeValue CurrentActivity() override;
  NativeValue New(std::string_view className, const NativeArguments& arguments = {}) override;
  NativeValue GetStatic(std::string_view className, std::string_view field) override;
  NativeValue CallStatic(std::string_view className, std::string_view method,
                         const NativeArguments& arguments = {}) override;
  NativeValue Call(const NativeValue& object, std::string_view method, const NativeArguments& arguments = {}) override;

  int SdkLevel = 34;
  // None is null.
  std::optional<std::string> Maker = "Simulated";
  bool AreNotificationsEnabled = true;
  bool IsIgnoringBatteryOptimizations = false;
  // As "package/class".
  std::set<std::string, std::less<>> InstalledActivities;
  // What throws: a method or field by its name, a constructor by its class, the start of an activity by its
  // "package/class", and "currentActivity".
  std::set<std::string, std::less<>> Failing;

  std::vector<SimulatedIntent> StartedActivities;
  // The latest, oldest first.
  std::deque<SimulatedVibration> Vibrations;
  std::vector<SimulatedChannel> Channels;

 private:
  void ThrowIfFailing(std::string_view name) const;
  void RequireSdk26(std::string_view className) const;
  NativeValue CallContext(std::string_view method, const NativeArguments& arguments);
  NativeValue CallService(const std::string& service, std::string_view method, const NativeArguments& arguments);
  void Vibrate(const NativeArguments& arguments);
};

}  // namespace hexfold::inline engine
