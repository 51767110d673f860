#pragma once

// The one generic loader. `Read` fills any of these from content:
//
//   bool, integers, float, std::string    as they are
//   enumerations                          by name (HEXFOLD_ENUM), or as numbers if `IsWrittenAsNumber(E)` is declared
//   Flags<E>                              a list of names
//   Vec2, Vec3, Vec4, Color               lists of numbers; a Vec2 also one number for both, a Color also "#RRGGBB[AA]"
//   std::vector, std::pair                lists; an ordered map is a vector of pairs
//   std::map with text keys               an object
//   std::optional                         the value, or null
//   std::shared_ptr<an Asset>             an address, the asset inline, or null
//   a class with HEXFOLD_FIELDS           an object; a missing key keeps the code default
//   anything else                         through a `ReadContent(const ContentValue&, T&)` declared beside the type
//
// A class may check itself once it is read, in a public `void Validate(const ContentValue& source) const`. An asset
// that is no JSON file (a sprite, a sound) has `static bool Exists(std::string_view address)` and
// `static std::shared_ptr<T> Load(std::string_view address)`.

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>

#include "engine/base/describe.hpp"
#include "engine/base/math.hpp"
#include "engine/content/content_library.hpp"
#include "engine/content/content_value.hpp"

namespace hexfold::inline engine {

void ReadContent(const ContentValue& source, bool& value);
void ReadContent(const ContentValue& source, float& value);
void ReadContent(const ContentValue& source, std::string& value);
void ReadContent(const ContentValue& source, Vec2& value);
void ReadContent(const ContentValue& source, Vec3& value);
void ReadContent(const ContentValue& source, Vec4& value);
void ReadContent(const ContentValue& source, Color& value);

template <class T>
void Read(const ContentValue& source, T& value);

// Throws `ContentError`.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view address);

namespace detail {

struct FieldReader {
  std::string Key;
  void (*Read)(const ContentValue& source, void* object);
  // Called in place of `Read` when the key is missing. May be null.
  void (*ReadMissing)(const ContentValue& owner, std::string_view key, void* object);
};

// "_closeButton" and "CloseButton" both give "closeButton".
std::string KeyOfField(std::string_view field);
void ReadFields(const ContentValue& source, std::span<const FieldReader> fields, void* object);
int ReadEnumerator(const ContentValue& source, std::span<const Enumerator> known, bool asNumber);

template <class T, class Field>
FieldReader ReaderOf() {
  FieldReader reader{KeyOfField(Field::name), [](const ContentValue& source, void* object) {
                       Read(source, static_cast<T*>(object)->*Field::pointer);
                     }};
  if constexpr (requires(ContentValue owner, T& object) { ReadMissingKey(owner, "", object.*Field::pointer); }) {
    reader.ReadMissing = [](const ContentValue& owner, std::string_view key, void* object) {
      ReadMissingKey(owner, key, static_cast<T*>(object)->*Field::pointer);
    };
  }
  return reader;
}

template <class T, template <class...> class List, class... Field>
std::vector<FieldReader> ReadersOf(List<Field...> /*fields*/) {
  return {ReaderOf<T, Field>()...};
}

template <class T>
void ReadObject(const ContentValue& source, T& object) {
  namespace describe = boost::describe;
  if constexpr (describe::has_describe_members<T>::value) {
    static const auto kFields =
        ReadersOf<T>(describe::describe_members < T, describe::mod_any_access | describe::mod_inherited > {});
    ReadFields(source, kFields, &object);
  } else {
    ReadFields(source, {}, &object);
  }
  if constexpr (requires { object.Validate(source); }) object.Validate(source);
}

template <class T>
concept LoadsItself = requires(std::string_view address) { T::Load(address); };

template <class T>
std::shared_ptr<T> ReadAsset(const ContentValue& source) {
  auto asset = std::make_shared<T>();
  Read(source, *asset);
  return asset;
}

}  // namespace detail

template <class T>
bool AssetExists(std::string_view address) {
  if constexpr (detail::LoadsItself<T>) {
    return T::Exists(address);
  } else {
    return ContentLibrary::Current().Has(address);
  }
}

template <class T>
std::shared_ptr<T> LoadAsset(std::string_view address) {
  ContentLibrary& library = ContentLibrary::Current();
  if constexpr (detail::LoadsItself<T>) {
    const auto load = [address] { return T::Load(address); };
    return std::static_pointer_cast<T>(library.Share(typeid(T), std::string(address), load));
  } else {
    return std::static_pointer_cast<T>(library.ShareJson(typeid(T), address, detail::ReadAsset<T>));
  }
}

template <class T>
void ReadContent(const ContentValue& source, std::shared_ptr<T>& asset) {
  using Mutable = std::remove_const_t<T>;
  if (source.IsNull()) {
    asset.reset();
  } else if (source.IsText()) {
    if (!AssetExists<Mutable>(source.AsText())) {
      source.Fail("the address of an asset, but there is none at '" + source.AsText() + "'");
    }
    asset = LoadAsset<Mutable>(source.AsText());
  } else if constexpr (detail::LoadsItself<Mutable>) {
    source.Fail("an address");
  } else {
    asset = detail::ReadAsset<Mutable>(source);
  }
}

template <class T>
void ReadContent(const ContentValue& source, std::vector<T>& list) {
  list.clear();
  for (const ContentValue& item : source.Items()) Read(item, list.emplace_back());
}

template <class First, class Second>
void ReadContent(const ContentValue& source, std::pair<First, Second>& pair) {
  const auto items = source.Items(2);
  Read(items[0], pair.first);
  Read(items[1], pair.second);
}

template <class T, class Less>
void ReadContent(const ContentValue& source, std::map<std::string, T, Less>& map) {
  map.clear();
  for (const auto& [key, value] : source.Members()) Read(value, map[std::string(key)]);
}

template <class T>
void ReadContent(const ContentValue& source, std::optional<T>& value) {
  value.reset();
  if (!source.IsNull()) Read(source, value.emplace());
}

template <class E>
void ReadContent(const ContentValue& source, Flags<E>& flags) {
  flags = {};
  for (const ContentValue& item : source.Items()) {
    flags.Add(static_cast<E>(detail::ReadEnumerator(item, Enumerators(E{}), false)));
  }
}

template <class T>
void Read(const ContentValue& source, T& value) {
  if constexpr (requires { ReadContent(source, value); }) {
    ReadContent(source, value);
  } else if constexpr (std::is_enum_v<T>) {
    constexpr bool kAsNumber = requires { IsWrittenAsNumber(value); };
    value = static_cast<T>(detail::ReadEnumerator(source, Enumerators(value), kAsNumber));
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
    value = static_cast<T>(source.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    static_assert(std::is_class_v<T>, "content cannot hold this type");
    detail::ReadObject(source, value);
  }
}

}  // namespace hexfold::inline engine
