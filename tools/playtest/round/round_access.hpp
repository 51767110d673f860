#pragma once

// How commands reach the services and the board's tiles.

#include <stdexcept>

#include "foundation/scopes/injection.hpp"
#include "foundation/values/coords.hpp"
#include "playtest/driver.hpp"

namespace hexfold::playtest {

template <class T>
T& AppService() {
  return ApplicationScope::Current().Get<T>();
}

// None until the round scene has been loaded.
template <class T>
T* FindRoundService() {
  return RoundScope::Exists() ? RoundScope::Current().Find<T>() : nullptr;
}

bool IsRoundOnScreen();

// Throws unless a round is on the screen.
template <class T>
T& RoundService() {
  if (!IsRoundOnScreen()) throw std::runtime_error("no round is on the screen");
  return RoundScope::Current().Get<T>();
}

Vec2 ScreenPointOf(OffsetCoord tile);

// These go through the real hit test, whether or not there is a tile at the coordinate.
void TapTile(Driver& driver, OffsetCoord tile);
void DragTile(Driver& driver, OffsetCoord from, OffsetCoord to);
// Throws when no such node is visible.
void TapNode(Driver& driver, std::string_view name);

}  // namespace hexfold::playtest
