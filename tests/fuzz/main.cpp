// libFuzzer's way into the target that HEXFOLD_FUZZ_TARGET names. Run it through scripts/fuzz.

#include <cstdint>
#include <cstdlib>

#include "fuzz/targets/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: by the time of exit, the statics that a game relies on may be gone.
  static auto* const target = [] {
    const char* name = std::getenv("HEXFOLD_FUZZ_TARGET");
    return hexfold::fuzz::Targets().at(name != nullptr ? name : "")().release();
  }();
  target->Run(std::string(data, data + size));
  return 0;
}
