/*
 * Makes a readable type name out of `type_info`.
 */
#include "engine/base/describe.hpp"

#include <boost/core/demangle.hpp>

namespace hexfold::inline engine {

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  // Searching back from the first '<' spares template arguments: "a::B<c::D>" gives "B<c::D>".
  const auto colons = name.rfind("::", name.find('<'));
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace hexfold::inline engine
