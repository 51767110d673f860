/*
 * Splits a line into words; runs of white space count as one gap, and a blank line gives no words.
 */
#include "playtest/words.hpp"

#include <iterator>
#include <sstream>

namespace hexfold::playtest {

Words SplitWords(std::string_view line) {
  std::istringstream stream{std::string(line)};
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace hexfold::playtest
