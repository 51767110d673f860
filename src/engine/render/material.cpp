/*
 * Stores a shader's property values and keywords by name and reduces them to one fingerprint, by
 * which `Painter` joins batches and notices changes. The setters reset the cached fingerprint, and
 * the next `Fingerprint` call computes it anew. `ReadContent` parses a file into plain maps first,
 * then replays them through the same setters.
 */
#include "engine/render/material.hpp"

#include <algorithm>
#include <functional>

#include "engine/content/read.hpp"
#include "engine/render/sprite.hpp"

namespace hexfold::inline engine {

namespace {

struct MaterialFile {
  ShaderPtr Shader;
  std::map<std::string, float> Floats;
  std::map<std::string, int> Ints;
  std::map<std::string, Color> Colors;
  std::map<std::string, Vec4> Vectors;
  std::map<std::string, SpritePtr> Textures;
  std::vector<std::string> Keywords;

  HEXFOLD_FIELDS(MaterialFile, Shader, Floats, Ints, Colors, Vectors, Textures, Keywords)
};

template <class T>
void AppendBytes(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Being no template, this overload is chosen for a texture, so the id is hashed and not the bytes
// of the shared pointer. No texture counts as 0.
void AppendBytes(std::string& bytes, const TexturePtr& texture) { AppendBytes(bytes, texture ? texture->Id() : 0); }

}  // namespace

template <class T>
const T* Material::Find(std::string_view name) const {
  const auto found = _values.find(name);
  return found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void Material::Set(std::string_view name, Value value) {
  if (const auto found = _values.find(name); found != _values.end()) {
    found->second = std::move(value);
  } else {
    _values.emplace(name, std::move(value));
  }
  // Marks the cached fingerprint as stale. Without this, `Painter` would take the changed material
  // for the old one.
  _fingerprint = 0;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (enabled) {
    _keywords.emplace(keyword);
  } else {
    _keywords.erase(std::string(keyword));
  }
  _fingerprint = 0;
}

float Material::GetFloat(std::string_view name) const {
  if (const auto* value = Find<float>(name)) return *value;
  const auto* whole = Find<int>(name);
  return whole != nullptr ? static_cast<float>(*whole) : 0;
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto* value = Find<Vec4>(name);
  return value != nullptr ? *value : Vec4{0};
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const auto* value = Find<TexturePtr>(name);
  return value != nullptr ? *value : nullptr;
}

std::uint64_t Material::Fingerprint() const {
  if (_fingerprint != 0) return _fingerprint;
  std::string bytes;
  AppendBytes(bytes, reinterpret_cast<std::uintptr_t>(_shader.get()));
  // The map is sorted by name, so the order in which the values were set makes no difference.
  for (const auto& [name, value] : _values) {
    bytes += name;
    std::visit([&bytes](const auto& held) { AppendBytes(bytes, held); }, value);
  }
  // The space keeps the keywords "A" and "BC" apart from "AB" and "C".
  for (const std::string& keyword : _keywords) bytes.append(keyword).push_back(' ');
  // 0 stands for not yet computed, so the lowest bit is forced on: a hash of 0 becomes 1.
  return _fingerprint = std::hash<std::string>{}(bytes) | 1U;
}

bool Material::IsAnimating() const {
  if (!_shader) return false;
  const auto& conditions = _shader->AnimatesWhile();
  // An empty list of conditions holds at all times. With "_Speed _Mode=2", a _Speed of 0.5 and a
  // _Mode of 2 animate, while a _Speed of 0 does not.
  return conditions && std::ranges::all_of(*conditions, [this](const Shader::Condition& condition) {
           const float value = GetFloat(condition.Property);
           return condition.Value ? value == *condition.Value : value != 0;
         });
}

void ReadContent(const ContentValue& source, Material& material) {
  MaterialFile file;
  Read(source, file);
  // Starting afresh drops the values that the material had. A name has one value whatever its
  // type, so when two maps share a name, the later loop wins.
  material = Material(file.Shader);
  for (const auto& [name, value] : file.Floats) material.SetFloat(name, value);
  for (const auto& [name, value] : file.Ints) material.SetInt(name, value);
  for (const auto& [name, value] : file.Colors) material.SetColor(name, value);
  for (const auto& [name, value] : file.Vectors) material.SetVector(name, value);
  for (const auto& [name, value] : file.Textures) material.SetTexture(name, value);
  for (const std::string& keyword : file.Keywords) material.SetKeyword(keyword, true);
}

}  // namespace hexfold::inline engine
