#include "foundation/save/json_structure.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/format.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::inline foundation {

namespace {

// Paths also come from the preference store, so a damaged one must not be able to ask for a document without bounds.
constexpr std::size_t kMaxSegments = 24;
constexpr int kMaxIndex = 9'999;

// "name" or "name[index]".
struct PathSegment {
  explicit PathSegment(std::string_view text) : Name(text.substr(0, text.find('['))), IsElement(Name != text) {
    if (!IsElement) return;
    if (Name.size() + 1 == text.size()) throw std::out_of_range(Format("'{0}' has no index", text));
    Index = ParseNumber<int>(text.substr(Name.size() + 1, text.size() - Name.size() - 2));
  }

  std::string Name;
  bool IsElement;
  // None when the brackets hold no number.
  std::optional<int> Index;
};

std::vector<std::string_view> SplitPath(std::string_view path) {
  if (path.empty()) throw std::invalid_argument("Path cannot be null or empty");
  return Split(path, '.');
}

Json& Require(Json& token, Json::value_t kind) {
  if (token.type() != kind) {
    throw std::runtime_error(Format("Expected a JSON {0}, but found {1}", Json(kind).type_name(), token.type_name()));
  }
  return token;
}

Json& MemberOr(Json& object, const std::string& name, const Json& missing) {
  if (!Require(object, Json::value_t::object).contains(name)) object[name] = missing;
  return object[name];
}

Json& ElementOr(Json& array, int index, const Json& missing) {
  const auto place = static_cast<std::size_t>(index);
  while (Require(array, Json::value_t::array).size() <= place) array.push_back(missing);
  return array[place];
}

Json ToToken(const SaveValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

std::string Print(const Json& token) { return token.dump(2, ' ', false, Json::error_handler_t::replace); }

std::string TextOf(const Json& token) {
  if (token.is_boolean()) return token.get<bool>() ? "True" : "False";
  return token.is_string() ? token.get<std::string>() : Print(token);
}

template <class T>
std::optional<T> Convert(const Json& token) {
  if (token.is_structured()) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    return token.is_null() ? "" : TextOf(token);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (token.is_number()) return token != 0;
    const std::string word = ToLowerAscii(Trim(TextOf(token)));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
  } else {
    if (token.is_boolean()) return token.get<bool>() ? 1 : 0;
    // Going by way of the text refuses whatever does not fit in a T.
    return ParseNumber<T>(token.is_number_float() ? Format("{0:F0}", std::nearbyint(token.get<double>()))
                                                  : TextOf(token));
  }
}

template <class T>
constexpr std::string_view kTypeName = std::is_same_v<T, bool>           ? "Boolean"
                                       : std::is_same_v<T, int>          ? "Int32"
                                       : std::is_same_v<T, std::int64_t> ? "Int64"
                                                                         : "String";

void Flatten(const Json& token, const std::string& path, nlohmann::ordered_map<std::string, std::string>& leaves) {
  if (token.is_object()) {
    const std::string prefix = path.empty() ? path : path + ".";
    for (const auto& [name, member] : token.items()) Flatten(member, prefix + name, leaves);
  } else if (token.is_array()) {
    for (std::size_t i = 0; i < token.size(); ++i) Flatten(token[i], Format("{0}[{1}]", path, i), leaves);
  } else if (!token.is_null()) {
    leaves[path] = TextOf(token);
  }
}

}  // namespace

JsonStructure::JsonStructure(std::string_view jsonString)
    : _jsonData(std::make_unique<Json>(jsonString.empty() ? Json::object() : ParseJson(jsonString))) {
  Require(*_jsonData, Json::value_t::object);
}

JsonStructure::JsonStructure(JsonStructure&& other) noexcept = default;
JsonStructure& JsonStructure::operator=(JsonStructure&& other) noexcept = default;
JsonStructure::~JsonStructure() = default;

std::string JsonStructure::ToJsonString() const { return Print(*_jsonData); }

template <SaveReadable T>
T JsonStructure::GetValue(std::string_view path, T defaultValue) const {
  const Json* token = Select(path);
  if (token == nullptr) return defaultValue;
  if (auto value = Convert<T>(*token)) return *std::move(value);
  throw std::runtime_error(Format("Failed to convert JSON token at path '{0}' to type {1}. Token value:\n{2}", path,
                                  kTypeName<T>, TextOf(*token)));
}

template bool JsonStructure::GetValue(std::string_view, bool) const;
template int JsonStructure::GetValue(std::string_view, int) const;
template std::int64_t JsonStructure::GetValue(std::string_view, std::int64_t) const;
template std::string JsonStructure::GetValue(std::string_view, std::string) const;

void JsonStructure::SetValue(std::string_view path, const SaveValue& value) { Store(path, ToToken(value)); }

void JsonStructure::RestoreValue(std::string_view path, const SaveValue& value) {
  Store(path, ToToken(value), Indices::NumbersOnly);
}

int JsonStructure::GetArrayLength(std::string_view path) const {
  const Json* token = Select(path);
  return token != nullptr && token->is_array() ? static_cast<int>(token->size()) : 0;
}

void JsonStructure::AddToArray(std::string_view path, const SaveValue& value) {
  if (Json* token = Select(path); token != nullptr && token->is_array()) {
    token->push_back(ToToken(value));
    return;
  }
  const std::size_t dot = path.rfind('.');
  if (dot != std::string_view::npos) {
    const Json* parent = Select(path.substr(0, dot));
    if (parent == nullptr || !parent->is_object()) Store(path.substr(0, dot), Json::object());
  }
  Store(path, Json::array({ToToken(value)}));
}

std::vector<std::pair<std::string, std::string>> JsonStructure::GetAllKeyValuePairs() const {
  nlohmann::ordered_map<std::string, std::string> leaves;
  Flatten(*_jsonData, "", leaves);
  return {leaves.begin(), leaves.end()};
}

Json* JsonStructure::Select(std::string_view path) const {
  Json* token = _jsonData.get();
  for (const std::string_view text : SplitPath(path)) {
    const PathSegment segment(text);
    if (!token->contains(segment.Name)) return nullptr;
    token = &token->at(segment.Name);
    if (!segment.IsElement) continue;

    const auto index = static_cast<std::size_t>(segment.Index.value_or(-1));
    if (!token->is_array() || index >= token->size()) return nullptr;
    token = &token->at(index);
  }
  return token;
}

void JsonStructure::Store(std::string_view path, Json value, Indices indices) {
  const auto texts = SplitPath(path);
  if (texts.size() > kMaxSegments) throw std::out_of_range("The path is too deep");
  // The whole path is read before anything is made on its way, so that a path that fails leaves no trace.
  std::vector<PathSegment> segments;
  for (const std::string_view text : texts) {
    const PathSegment& segment = segments.emplace_back(text);
    if (segment.IsElement && !segment.Index && indices == Indices::NumbersOnly) {
      throw std::out_of_range(Format("The index of {0} is no whole number from 0 to {1}", text, kMaxIndex));
    }
    if (segment.Index && (*segment.Index < 0 || *segment.Index > kMaxIndex)) {
      throw std::out_of_range(Format("The index {0} is out of range", *segment.Index));
    }
  }

  Json* token = _jsonData.get();
  for (const PathSegment& segment : segments) {
    const Json filler = &segment == &segments.back() ? Json() : Json::object();
    token = &MemberOr(*token, segment.Name, segment.IsElement ? Json::array() : filler);
    if (!segment.IsElement) continue;

    if (!segment.Index) {
      *token = Json::array({std::move(value)});
      return;
    }
    token = &ElementOr(*token, *segment.Index, filler);
  }
  *token = std::move(value);
}

}  // namespace hexfold::inline foundation
