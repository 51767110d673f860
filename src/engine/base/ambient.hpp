#pragma once

#include <stdexcept>
#include <utility>

namespace hexfold::inline engine {

// A base for the few engine objects of which a running game has exactly one, such as the clock and the scene tree.
// The frame loop owns them; anyone may reach them through `Current()` while it exists.
template <class T>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  static T& Current() {
    if (!Exists()) throw std::logic_error("The engine is not running.");
    return static_cast<T&>(*_current);
  }
  static bool Exists() { return _current != nullptr; }

 protected:
  Ambient() : _previous(std::exchange(_current, this)) {}
  ~Ambient() { _current = _previous; }

 private:
  static inline Ambient* _current = nullptr;
  Ambient* _previous;
};

}  // namespace hexfold::inline engine
