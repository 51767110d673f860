#pragma once

#include <chrono>
#include <thread>

namespace hexfold {

// Polls a device for as long as it takes, within reason. Gives whether the condition came true.
template <class Device, class Condition>
bool PollUntil(Device& device, const Condition& isMet) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!isMet()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    device.Poll();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace hexfold
