#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/format.hpp"

namespace hexfold::inline foundation {

// Texts in the player's language. A key without a text comes back as it is.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;

  // Arguments fill the text's {0}, {1} and so on.
  template <class... Args>
  std::string Get(std::string_view key, const Args&... args) const {
    return Translate(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
  }

 protected:
  virtual std::string Translate(std::string_view key, std::span<const FormatArg> args) const = 0;
};

class LocalizationService final : public ILocalizationService {
 public:
  static constexpr std::string_view DefaultTable = "UI";

 private:
  std::string Translate(std::string_view key, std::span<const FormatArg> args) const override;
  static std::string LookUp(std::string_view key);
};

}  // namespace hexfold::inline foundation
