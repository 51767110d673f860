#pragma once

#include "engine/platform/native_bridge.hpp"

namespace hexfold::inline engine {

// A desktop has no phone framework. This answers as a phone would that allows everything and has nothing to open or
// shake, so that the game needs no second path for it.
class DesktopBridge final : public INativeBridge {
 public:
  NativeValue CurrentActivity() override { return Inert(); }
  NativeValue New(std::string_view /*className*/, const NativeArguments& /*arguments*/) override { return Inert(); }
  NativeValue GetStatic(std::string_view /*className*/, std::string_view field) override {
    return field == "SDK_INT" ? NativeValue(0) : NativeValue();
  }
  NativeValue CallStatic(std::string_view /*className*/, std::string_view /*method*/,
                         const NativeArguments& /*arguments*/) override {
    return Inert();
  }
  NativeValue Call(const NativeValue& /*object*/, std::string_view method,
                   const NativeArguments& /*arguments*/) override {
    if (method == "areNotificationsEnabled" || method == "isIgnoringBatteryOptimizations") return true;
    if (method == "getPackageName") return std::string("hexfold");
    if (method == "resolveActivity") return {};
    if (method == "startActivity") throw std::runtime_error("A desktop has no such screen.");
    return Inert();
  }

 private:
  static NativeValue Inert() { return std::make_shared<NativeObject>(); }
};

}  // namespace hexfold::inline engine
