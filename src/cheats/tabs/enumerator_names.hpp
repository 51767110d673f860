#pragma once

#include <string>
#include <vector>

#include "engine/base/describe.hpp"

namespace hexfold::cheats {

// As the options of a dropdown or grid. For an enumeration that counts from 0, a name's index is its value.
template <NamedEnum E>
std::vector<std::string> EnumeratorNames() {
  std::vector<std::string> names;
  for (const Enumerator& enumerator : Enumerators(E{})) names.emplace_back(enumerator.Name);
  return names;
}

}  // namespace hexfold::cheats
