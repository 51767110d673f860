#pragma once

// The save document: a JSON object reached by paths such as "offers.list[2].id". Members keep their order.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/json.hpp"

namespace hexfold::inline foundation {

template <class T>
concept SaveReadable =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, std::string>;

using SaveValue = std::variant<bool, std::int64_t, std::string>;

class JsonStructure {
 public:
  // An empty text gives an empty document. Throws for any other that is not a JSON object.
  explicit JsonStructure(std::string_view jsonString = {});
  JsonStructure(JsonStructure&& other) noexcept;
  JsonStructure& operator=(JsonStructure&& other) noexcept;
  ~JsonStructure();

  std::string ToJsonString() const;

  // Numbers and booleans are also read from their texts. Throws for a value that is no T.
  template <SaveReadable T>
  T GetValue(std::string_view path, T defaultValue = {}) const;
  // Makes the objects and arrays on the way. Throws where a value of another kind stands in it.
  void SetValue(std::string_view path, const SaveValue& value);
  // The same for a path read back from outside the game, as listed by `GetAllKeyValuePairs`. Its indices are whole
  // numbers, so any other index is damage: it throws before anything is written, instead of replacing the array.
  void RestoreValue(std::string_view path, const SaveValue& value);

  bool HasPath(std::string_view path) const { return Select(path) != nullptr; }
  // 0 for anything but an array.
  int GetArrayLength(std::string_view path) const;
  // Anything but an array at the path is replaced by one.
  void AddToArray(std::string_view path, const SaveValue& value);

  // The path and text of every value but nulls, in document order.
  std::vector<std::pair<std::string, std::string>> GetAllKeyValuePairs() const;

 private:
  // What an index in brackets may be. A text that is no number stands for "the whole array is this one value".
  enum class Indices : std::uint8_t { NumbersOrText, NumbersOnly };

  Json* Select(std::string_view path) const;
  void Store(std::string_view path, Json value, Indices indices = Indices::NumbersOrText);

  std::unique_ptr<Json> _jsonData;
};

}  // namespace hexfold::inline foundation
