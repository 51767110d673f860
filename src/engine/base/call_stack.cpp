/*
 * Captures up to 16 frames of the running thread and renders their symbols as text.
 */
#include "engine/base/call_stack.hpp"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace hexfold::inline engine {

std::string CallStack() {
  std::array<void*, 16> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);

  std::string text;
  // Frame 0 is this function itself. When the symbols cannot be allocated, the text stays empty.
  for (int frame = 1; names && frame < count; ++frame) {
    text.append(text.empty() ? "" : "\n").append(names.get()[frame]);
  }
  return text;
}

}  // namespace hexfold::inline engine
