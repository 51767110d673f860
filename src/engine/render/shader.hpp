#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.hpp"

namespace hexfold::inline engine {

// The text of a fragment shader, content/shaders/<name>.frag; material.hpp says how to write one. It is compiled when
// first drawn with.
class Shader : public Asset {
 public:
  // Holds while a material's property has the value or, without one, while it is not 0.
  struct Condition {
    std::string Property;
    std::optional<float> Value;
  };

  static bool Exists(std::string_view address);
  static std::shared_ptr<Shader> Load(std::string_view address);

  explicit Shader(std::string source);

  const std::string& Source() const { return _source; }
  // From "#pragma animates".
  const std::optional<std::vector<Condition>>& AnimatesWhile() const { return _animatesWhile; }
  // From "#pragma outset"; empty without one.
  const std::string& OutsetProperty() const { return _outsetProperty; }

 private:
  std::string _source;
  std::optional<std::vector<Condition>> _animatesWhile;
  std::string _outsetProperty;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace hexfold::inline engine
