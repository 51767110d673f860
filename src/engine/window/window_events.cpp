/*
 * Turns SDL events into calls on the engine, the debug interface and the screen. Pump drains the
 * queue through Handle, which passes window changes and fingers to their own methods, while mouse
 * and finger positions meet in Point for conversion to viewport pixels. A quit comes from an event
 * or from a signal, and both are kept as flags for the loop to read.
 */
#include "engine/window/window_events.hpp"

#include <algorithm>
#include <csignal>

#include <SDL.h>

namespace hexfold::inline engine {

namespace {

// A signal handler may interrupt any code, so it does no more than write a flag of the type that
// the standard allows for this.
volatile std::sig_atomic_t isQuitSignalled = 0;

void PressDebugKey(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, DebugKey> kKeys[] = {
      {SDLK_BACKSPACE, DebugKey::Backspace}, {SDLK_DELETE, DebugKey::Delete}, {SDLK_LEFT, DebugKey::Left},
      {SDLK_RIGHT, DebugKey::Right},         {SDLK_HOME, DebugKey::Home},     {SDLK_END, DebugKey::End},
      {SDLK_RETURN, DebugKey::Enter},        {SDLK_KP_ENTER, DebugKey::Enter}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) DebugUi::Current().Press(key);
  }
}

// Text input may bring up a keyboard on the screen, so it is on only while a field is being edited.
void FollowTextField() {
  const bool isWanted = DebugUi::Current().WantsText();
  // SDL is called just when the state has to change, not on each pump.
  if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) (isWanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

void WindowEvents::CatchQuitSignals() {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { isQuitSignalled = 1; });
  // A peer that hangs up is an error of that one write.
  std::signal(SIGPIPE, SIG_IGN);
}

WindowEvents::WindowEvents(GlWindow& window, Engine& engine) : _window(window), _engine(engine) { FitScreen(); }

bool WindowEvents::Pump() {
  FollowTextField();
  int count = 0;
  for (SDL_Event event; SDL_PollEvent(&event) != 0; ++count) Handle(event);
  return count > 0;
}

// With a null event SDL leaves what arrived in the queue, so the next Pump still gets it.
void WindowEvents::Wait(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

bool WindowEvents::IsQuitRequested() const { return _isClosed || isQuitSignalled != 0; }

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _isClosed = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window.event);
      break;
    case SDL_MOUSEMOTION:
      Point(PointerAction::Move, {event.motion.x, event.motion.y}, PointerEvent::kMouse);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Point(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release,
            {event.button.x, event.button.y}, PointerEvent::kMouse);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    case SDL_MOUSEWHEEL:
      DebugUi::Current().Scroll(event.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      DebugUi::Current().Type(event.text.text);
      break;
    case SDL_KEYDOWN:
      PressDebugKey(event.key.keysym.sym);
      break;
    default:
      break;
  }
}

void WindowEvents::HandleWindow(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // An exposed window may have kept its size but lost its picture; FitScreen also marks the
    // damage.
    case SDL_WINDOWEVENT_EXPOSED:
      FitScreen();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      _engine.SetFocused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      _engine.SetFocused(false);
      _engine.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Undoes minimising in the reverse order: the engine is running again before it gains focus.
      _engine.SetPaused(false);
      _engine.SetFocused(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      _engine.SetPaused(false);
      break;
    default:
      break;
  }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Indirect devices such as trackpads report fingers too, but not as places on the window.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const std::pair key{touch.touchId, touch.fingerId};
  if (event.type == SDL_FINGERDOWN) {
    // Takes the smallest id not in use: with 0 and 1 down, lifting 0 gives the next finger 0
    // again.
    int id = 0;
    while (std::ranges::any_of(_fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
    _fingers.emplace(key, id);
  }
  const auto finger = _fingers.find(key);
  // A finger whose press was not recorded has no id, so its moves and its release are dropped.
  if (finger == _fingers.end()) return;

  // SDL gives finger positions as shares of the window from 0 to 1, while Point expects window
  // units as the mouse has them.
  const Vec2 point = Vec2{touch.x, touch.y} * _window.Size();
  if (event.type == SDL_FINGERUP) {
    Point(PointerAction::Release, point, finger->second);
    _fingers.erase(finger);
  } else {
    Point(event.type == SDL_FINGERDOWN ? PointerAction::Press : PointerAction::Move, point, finger->second);
  }
}

void WindowEvents::Point(PointerAction action, Vec2 windowPoint, int pointer) {
  const Vec2 pixels = _window.PixelSize();
  const Rect viewport = PortraitViewport(pixels);
  // In a window of 400 by 800 units and 800 by 1600 pixels, (100, 200) becomes (200, 400), and the
  // flip to an upward y makes it (200, 1200).
  Vec2 point = windowPoint * pixels / _window.Size();
  point.y = pixels.y - point.y;
  // Presses beside the viewport are ignored, but moves and releases pass, so a drag that leaves it
  // can still end.
  if (action == PointerAction::Press && !viewport.Contains(point)) return;
  _engine.Point({action, point - viewport.Min(), pointer});
}

void WindowEvents::FitScreen() {
  Screen& screen = Screen::Current();
  screen.Size = PortraitViewport(_window.PixelSize()).Size();
  screen.SafeArea = Rect::FromCorners(Vec2{0}, screen.Size);
  _isDamaged = true;
}

}  // namespace hexfold::inline engine
