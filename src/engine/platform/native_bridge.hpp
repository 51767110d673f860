#pragma once

// Calls into the phone's own framework, by class and method name:
//
//   const NativeValue vibrator = bridge.Call(bridge.CurrentActivity(), "getSystemService", {"vibrator"});
//   bridge.Call(vibrator, "vibrate", {std::int64_t{20}});
//
// A call that fails throws. A native object is released with the last value that holds it.

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hexfold::inline engine {

// Each platform derives its own.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
};

// An argument or a result. The default one is null.
class NativeValue {
 public:
  using Variant = std::variant<std::monostate, bool, int, std::int64_t, std::string, std::vector<int>,
                               std::vector<std::int64_t>, std::shared_ptr<NativeObject>>;

  NativeValue() = default;
  template <class T>
    requires std::constructible_from<Variant, T>
  NativeValue(T value) : _value(std::move(value)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  // Throws when the value is of another type, or null.
  template <class T>
  const T& As() const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw std::runtime_error(IsNull() ? "The native value is null." : "The native value is of another type.");
  }
  const Variant& Held() const { return _value; }

 private:
  Variant _value;
};

using NativeArguments = std::vector<NativeValue>;

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  virtual NativeValue CurrentActivity() = 0;
  virtual NativeValue New(std::string_view className, const NativeArguments& arguments = {}) = 0;
  virtual NativeValue GetStatic(std::string_view className, std::string_view field) = 0;
  virtual NativeValue CallStatic(std::string_view className, std::string_view method,
                                 const NativeArguments& arguments = {}) = 0;
  // Where null arguments leave the overload open, the method's signature follows its name: "setSound(Landroid/...)V".
  virtual NativeValue Call(const NativeValue& object, std::string_view method,
                           const NativeArguments& arguments = {}) = 0;
};

}  // namespace hexfold::inline engine
