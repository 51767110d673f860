#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/json.hpp"

namespace hexfold::inline engine {

class Node;

// Bad content. The message names the file, the key and what was expected.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A view of one value in a content file, valid while the file's name and JSON are. Every accessor throws
// `ContentError` when the value is of another kind.
class ContentValue {
 public:
  ContentValue(const Json& root, std::string_view file) : _json(&root), _root(&root), _file(file) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  float AsFloat() const;
  std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
  const std::string& AsText() const;
  std::vector<ContentValue> Items() const;
  std::vector<ContentValue> Items(std::size_t count) const;
  std::vector<std::pair<std::string_view, ContentValue>> Members() const;
  std::optional<ContentValue> Member(std::string_view key) const;

  // Throws "<file>: <key path>: expected <expected>".
  [[noreturn]] void Fail(std::string_view expected) const;
  // Fails at a key of this object unless the condition holds. For `Validate` methods.
  void Require(bool condition, std::string_view key, std::string_view expected) const;

  const Json& Raw() const { return *_json; }
  std::string_view File() const { return _file; }

  // While a component is read: its node, from which the names of other nodes are looked up.
  Node* Context() const { return _context; }
  ContentValue WithContext(Node& node) const;

 private:
  ContentValue Child(const Json& json) const;
  std::string Path() const;

  const Json* _json;
  const Json* _root;
  std::string_view _file;
  Node* _context = nullptr;
};

}  // namespace hexfold::inline engine
