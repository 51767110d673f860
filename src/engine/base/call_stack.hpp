#pragma once

#include <string>

namespace hexfold::inline engine {

// The callers, innermost first, one to a line as "program(+offset)"; addr2line turns an offset into a source line.
std::string CallStack();

}  // namespace hexfold::inline engine
