#pragma once

// Events from outside a round. `Vibrate` carries a `HapticType`; `ShowHUD` and `HideHUD` carry a `HUDState`.

#include "foundation/values/currency.hpp"
#include "foundation/values/haptics.hpp"
#include "foundation/values/hud_state.hpp"

namespace hexfold::inline foundation {

// With `ChangeCurrency` and `ChangeEnergy`.
struct ChangeCurrencyEvent {
  CurrencyType Type{};
  // The signed change.
  int Amount = 0;
  // The new balance.
  int Total = 0;
};

}  // namespace hexfold::inline foundation
