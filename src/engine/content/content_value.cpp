/*
 * Reads single values out of a parsed JSON document without copying it, and turns a wrong kind or
 * range into a `ContentError`. A value points at its own JSON and at the document's root; the list
 * and object accessors hand out children made by `Child`, which keep the root, file name and
 * context. The key path is worked out only on failure, by searching from the root for the value's
 * address.
 */
#include "engine/content/content_value.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/format.hpp"

namespace hexfold::inline engine {

namespace {

// Values do not carry their path; it is searched for when one of them fails.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
  // Compares addresses, not contents, so that an equal value elsewhere in the document is not
  // mistaken for this one.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& child : from.items()) {
    if (const auto rest = PathTo(target, child.value())) {
      // The path grows from the inside out: for the 7 in {"a": [5, 7]}, "" becomes "[1]", then
      // ".a[1]", which is reported as "a[1]".
      return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
    }
  }
  return std::nullopt;
}

[[noreturn]] void ThrowExpected(std::string_view file, std::string_view path, std::string_view expected) {
  if (path.starts_with('.')) path.remove_prefix(1);
  throw ContentError(Format("{0}: {1}: expected {2}", file, path.empty() ? "(top)" : path, expected));
}

}  // namespace

bool ContentValue::IsNull() const { return _json->is_null(); }
bool ContentValue::IsNumber() const { return _json->is_number(); }
bool ContentValue::IsText() const { return _json->is_string(); }
bool ContentValue::IsList() const { return _json->is_array(); }
bool ContentValue::IsObject() const { return _json->is_object(); }

bool ContentValue::AsBool() const {
  if (!_json->is_boolean()) Fail("true or false");
  return _json->get<bool>();
}

float ContentValue::AsFloat() const {
  // The range is checked as a double, before narrowing: 1e39 is a valid double but lies beyond the
  // largest float, about 3.4e38.
  if (!IsNumber() || std::abs(_json->get<double>()) > std::numeric_limits<float>::max()) Fail("a number");
  return _json->get<float>();
}

std::int64_t ContentValue::AsInteger(std::int64_t min, std::int64_t max) const {
  if (_json->is_number_integer()) {
    const auto value = _json->get<std::int64_t>();
    // An unsigned value above the signed maximum turns negative: 18446744073709551615 becomes -1,
    // which a `min` of -1 would let through. A number written 3.0 does not get this far, as it is
    // stored as a float.
    const bool hasWrapped = _json->is_number_unsigned() && value < 0;
    if (!hasWrapped && value >= min && value <= max) return value;
  }
  Fail(Format("a whole number from {0} to {1}", min, max));
}

const std::string& ContentValue::AsText() const {
  if (!IsText()) Fail("a text");
  return _json->get_ref<const std::string&>();
}

std::vector<ContentValue> ContentValue::Items() const {
  if (!IsList()) Fail("a list");
  std::vector<ContentValue> items;
  items.reserve(_json->size());
  for (const Json& item : *_json) items.push_back(Child(item));
  return items;
}

std::vector<ContentValue> ContentValue::Items(std::size_t count) const {
  if (!IsList() || _json->size() != count) Fail(Format("a list of {0} values", count));
  return Items();
}

std::vector<std::pair<std::string_view, ContentValue>> ContentValue::Members() const {
  if (!IsObject()) Fail("an object");
  std::vector<std::pair<std::string_view, ContentValue>> members;
  members.reserve(_json->size());
  for (const auto& [key, value] : _json->get_ref<const Json::object_t&>()) members.emplace_back(key, Child(value));
  return members;
}

std::optional<ContentValue> ContentValue::Member(std::string_view key) const {
  if (!IsObject()) Fail("an object");
  for (const auto& [name, value] : _json->get_ref<const Json::object_t&>()) {
    if (name == key) return Child(value);
  }
  return std::nullopt;
}

void ContentValue::Fail(std::string_view expected) const { ThrowExpected(_file, Path(), expected); }

void ContentValue::Require(bool condition, std::string_view key, std::string_view expected) const {
  // At the root `Path` is empty, which gives ".key"; `ThrowExpected` drops the dot. The key need
  // not be present.
  if (!condition) ThrowExpected(_file, Format("{0}.{1}", Path(), key), expected);
}

ContentValue ContentValue::WithContext(Node& node) const {
  ContentValue value = *this;
  // Values taken from the copy inherit the node through `Child`.
  value._context = &node;
  return value;
}

ContentValue ContentValue::Child(const Json& json) const {
  ContentValue value = *this;
  value._json = &json;
  return value;
}

std::string ContentValue::Path() const { return PathTo(*_json, *_root).value_or(""); }

}  // namespace hexfold::inline engine
