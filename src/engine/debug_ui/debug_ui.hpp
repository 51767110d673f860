#pragma once

// Dear ImGui, above everything. A component that has something to show asks in each of its updates:
//
//   if (_isOpen) DebugUi::Current().Draw([this] { DrawPanel(); });
//
// A frame in which nobody asks costs nothing. ImGui works in reference units, with y down: `kReferenceHeight` of them
// fill the screen's height, whatever its size. A press on a window that takes input does not reach the game.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/ambient.hpp"
#include "engine/base/math.hpp"

struct ImDrawData;

namespace hexfold::inline engine {

struct PointerEvent;

enum class DebugKey { Backspace, Delete, Left, Right, Home, End, Enter };

class DebugUi : public Ambient<DebugUi> {
 public:
  static constexpr float kReferenceHeight = 1080;
  static constexpr float kDefaultFontSize = 26;

  DebugUi();
  ~DebugUi();

  // Runs the ImGui calls at once, in this frame's ImGui frame. Not to be nested.
  void Draw(const std::function<void()>& draw);
  // Screen pixels per reference unit, and the screen in reference units.
  static float Scale();
  static Vec2 Size();

  // For the engine. True when the event is the debug interface's and not the game's.
  bool Take(const PointerEvent& event);
  void Scroll(float notches);
  void Type(std::string_view text);
  void Press(DebugKey key);
  bool WantsText() const;
  void EndFrame();
  // What the last frame drew; none when nobody asked.
  const ImDrawData* Picture() const;
  // Changes when the picture does.
  std::size_t Fingerprint() const;

 private:
  class Context;

  std::unique_ptr<Context> _context;
};

// Inside `Draw`: DejaVu Sans at that size until the end of the scope.
class [[nodiscard]] DebugFont {
 public:
  explicit DebugFont(float size, bool bold = false);
  DebugFont(const DebugFont&) = delete;
  DebugFont& operator=(const DebugFont&) = delete;
  ~DebugFont();

 private:
  int _face;
  float _previousScale;
};

}  // namespace hexfold::inline engine
