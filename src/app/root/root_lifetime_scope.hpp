#pragma once

#include <memory>

#include "engine/localization/localization.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::app {

// The composition root, in the first scene: owns every service that lasts for the whole run. They are listed in
// root_lifetime_scope.cpp, and reached through `ApplicationScope`.
class RootLifetimeScope : public Component {
 public:
  RootLifetimeScope();
  ~RootLifetimeScope() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  class Members;

  // Apart from the rest, so that a failure to build them can be told in the player's language.
  std::unique_ptr<Localization> _localization;
  std::unique_ptr<Members> _members;
};

}  // namespace hexfold::app
