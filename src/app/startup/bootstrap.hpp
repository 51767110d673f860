#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/services.hpp"

namespace hexfold::app {

// The start-up chain, from reading the save to the loader scene. The first step that fails ends it.
class Bootstrap : public Component {
 public:
  void Construct(const Services& services) { _services = &services; }

 protected:
  void OnStarted() override;

 private:
  Task<> RunAsync();
  void GrantStarterKitIfNeeded() const;

  const Services* _services = nullptr;
};

}  // namespace hexfold::app
