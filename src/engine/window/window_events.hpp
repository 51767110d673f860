#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/engine.hpp"
#include "engine/window/gl_window.hpp"

union SDL_Event;

namespace hexfold::inline engine {

// Reports to the engine what happens to its window: pointers, keys, size, focus and minimising.
class WindowEvents {
 public:
  // From here on SIGINT and SIGTERM ask to quit, as closing the window does.
  static void CatchQuitSignals();

  WindowEvents(GlWindow& window, Engine& engine);

  // Tells whether anything has happened.
  bool Pump();
  // Returns early when there is something to pump.
  static void Wait(int milliseconds);

  bool IsQuitRequested() const;
  // Whether the window has lost its picture since this was last asked.
  bool TakeDamage() { return std::exchange(_isDamaged, false); }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleFinger(const SDL_Event& event);
  void Point(PointerAction action, Vec2 windowPoint, int pointer);
  void FitScreen();

  GlWindow& _window;
  Engine& _engine;
  // The system's ids of the fingers that are down, and the small ones that the game sees.
  std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
  bool _isClosed = false;
  bool _isDamaged = true;
};

}  // namespace hexfold::inline engine
