#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "mechanics/skill/skill_service.hpp"

namespace hexfold::cheats {

// Beside a `Button`: a click shows or hides the scores by which the next level's segment is chosen.
class SkillDebugButton : public Component {
 public:
  void Construct(mechanics::ISkillService& skill) { _skill = &skill; }

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  const mechanics::ISkillService* _skill = nullptr;
  bool _visible = false;
};

std::string SkillSummary(const mechanics::ISkillService& skill);

}  // namespace hexfold::cheats
