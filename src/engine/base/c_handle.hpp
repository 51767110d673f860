#pragma once

#include <memory>

namespace hexfold::inline engine {

namespace detail {
template <auto kRelease>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    kRelease(handle);
  }
};
}  // namespace detail

// Owns an object of a C library: `CHandle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto kRelease>
using CHandle = std::unique_ptr<T, detail::Releaser<kRelease>>;

}  // namespace hexfold::inline engine
