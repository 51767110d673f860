#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/describe.hpp"
#include "engine/tasks/task.hpp"

// The states are built where everything that they need is known. Earlier layers only name them.
namespace hexfold::app {
class LoaderState;
class MainState;
class CoreState;
}  // namespace hexfold::app

namespace hexfold::inline foundation {

using app::CoreState;
using app::LoaderState;
using app::MainState;

enum class StateName { Loader, Main, Core };
HEXFOLD_ENUM(StateName, Loader, Main, Core)

class IState {
 public:
  virtual ~IState() = default;

  virtual Task<> Enter() = 0;
  virtual Task<> Exit() = 0;
};

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  // Leaves the current state and enters a new T, also when a T is current. Changes may overlap; the last one decides.
  template <class T>
  Task<> ChangeState() {
    return ChangeTo(NameOf(static_cast<T*>(nullptr)));
  }

 protected:
  virtual Task<> ChangeTo(StateName name) = 0;

 private:
  static StateName NameOf(LoaderState* /*state*/) { return StateName::Loader; }
  static StateName NameOf(MainState* /*state*/) { return StateName::Main; }
  static StateName NameOf(CoreState* /*state*/) { return StateName::Core; }
};

class StateMachine final : public Object, public IStateMachine {
 public:
  using Factory = std::function<std::shared_ptr<IState>(StateName)>;

  explicit StateMachine(Factory create) : _create(std::move(create)) {}
  ~StateMachine() override { EndLifetime(); }

  // A state is current from the moment that it begins to enter.
  std::optional<StateName> CurrentName() const { return _currentName; }
  bool IsChanging() const { return _runningChanges > 0; }

 private:
  Task<> ChangeTo(StateName name) override;

  Factory _create;
  std::shared_ptr<IState> _current;
  std::optional<StateName> _currentName;
  int _runningChanges = 0;
};

}  // namespace hexfold::inline foundation
