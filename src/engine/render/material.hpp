#pragma once

// A shader with values for its properties. In content/materials:
//
//   { "shader": "timer_ring", "floats": {"_FillAmount": 0.5}, "ints": {"_Mode": 1}, "colors": {"_ColRed": "#D90D00"},
//     "vectors": {"_Offset": [0, 1, 0, 0]}, "textures": {"_MainTex": "<sprite>"}, "keywords": ["_OUTLINE1"] }
//
// Whoever names a material shares it: copy it (`Copy`) before setting a value for one object alone.
//
// A material without a shader costs no draw call. On an image its "_Grayscale" (0 to 1) drains the colour, and on a
// label it holds layer styles (text/text_style.hpp). Each run of things drawn with a shader is one draw call, as long
// as their materials have equal values; they need not be the same object.
//
// A new shader is one file, content/shaders/<name>.frag: GLSL ES 3.00 with no #version line. It follows prelude.glsl,
// which declares all that it can use (`vLocal`, `vColor`, `SpriteAt`, `TextureAt`, `_Time`, ...):
//
//   uniform float _TopOffset;
//   void main() { fragColor = SpriteAt(vLocal) * vColor * step(abs(vLocal.y - _TopOffset), 0.1); }
//
// - `fragColor`, `vColor` and sprites have premultiplied alpha. Colour properties have not: use `Premultiply`.
// - A property is the uniform of its name: float, int, vec4 (colour or vector) or sampler2D. An unset one is 0.
// - A texture comes with `uniform vec4 <name>_Region`, since a sprite is a part of the atlas: `TextureAt` takes both.
// - Each keyword that is on is #defined.
// - A picture is drawn again only when it changes, so a shader that reads `_Time` must say when that matters:
//   "#pragma animates" for always, or "#pragma animates _Speed _Mode=2" for while _Speed is not 0 and _Mode is 2.
// - "#pragma outset _Width" grows an image's quad by that property, in the sprite's units, to draw around the sprite.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/math.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace hexfold::inline engine {

class ContentValue;

class Material : public Asset {
 public:
  // A colour is a vector.
  using Value = std::variant<float, int, Vec4, TexturePtr>;

  Material() = default;
  explicit Material(ShaderPtr shader) : _shader(std::move(shader)) {}

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const ShaderPtr& GetShader() const { return _shader; }

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetInt(std::string_view name, int value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, Vec4{value.R, value.G, value.B, value.A}); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }
  void SetKeyword(std::string_view keyword, bool enabled);

  // What is not set reads as 0. Floats and integers read as each other.
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;
  bool HasKeyword(std::string_view keyword) const { return _keywords.contains(keyword); }
  const std::set<std::string, std::less<>>& Keywords() const { return _keywords; }

  // Equal for materials that draw alike, and never 0.
  std::uint64_t Fingerprint() const;
  // Whether its picture changes with time alone.
  bool IsAnimating() const;

 private:
  void Set(std::string_view name, Value value);
  template <class T>
  const T* Find(std::string_view name) const;

  ShaderPtr _shader;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string, std::less<>> _keywords;
  mutable std::uint64_t _fingerprint = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

void ReadContent(const ContentValue& source, Material& material);

}  // namespace hexfold::inline engine
