#pragma once

// Names of fields, enumerators and types, which let one generic loader read all content and logs print enumerations.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// Inside a class, after the fields: the ones that content may set. They may be private.
#define HEXFOLD_FIELDS(Class, ...) BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())
// The same for a class whose base has such fields too.
#define HEXFOLD_DERIVED_FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())
// After an enumeration, in its namespace. Takes up to 52 names.
#define HEXFOLD_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

namespace hexfold::inline engine {

struct Enumerator {
  std::string_view Name;
  int Value;
};

namespace detail {
template <template <class...> class List, class... Described>
std::span<const Enumerator> Tabulate(List<Described...> /*list*/) {
  static constexpr Enumerator kTable[] = {{Described::name, static_cast<int>(Described::value)}...};
  return kTable;
}
}  // namespace detail

// An enumeration too long for HEXFOLD_ENUM declares an `Enumerators` overload of its own beside it.
template <class E>
  requires boost::describe::has_describe_enumerators<E>::value
std::span<const Enumerator> Enumerators(E /*any*/) {
  return detail::Tabulate(boost::describe::describe_enumerators<E>{});
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { Enumerators(value); };

// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string ToString(E value) {
  for (const Enumerator& known : Enumerators(value)) {
    if (known.Value == static_cast<int>(value)) return std::string(known.Name);
  }
  return std::to_string(static_cast<int>(value));
}

// A set of enumerators whose values are single bits.
template <class E>
class Flags {
 public:
  using Flag = E;

  constexpr Flags() = default;
  constexpr Flags(std::initializer_list<E> flags) {
    for (const E flag : flags) Add(flag);
  }

  constexpr void Add(E flag) { _bits |= static_cast<unsigned>(flag); }
  constexpr bool Has(E flag) const { return (_bits & static_cast<unsigned>(flag)) != 0; }
  bool operator==(const Flags&) const = default;

 private:
  unsigned _bits = 0;
};

// The type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace hexfold::inline engine
