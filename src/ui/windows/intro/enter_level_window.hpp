#pragma once

#include <memory>
#include <vector>

#include "foundation/values/goals.hpp"
#include "ui/windows/core/tap_window.hpp"
#include "ui/windows/intro/goal_rows.hpp"

namespace hexfold::ui {

struct EnterLevelWindowData final : meta::IWindowData {
  std::string_view Tag() const override { return "EnterLevelWindow"; }

  std::vector<std::shared_ptr<const GoalBase>> Goals;
  bool HasGravity = false;
  int GravityFrequencyTurns = 0;
  int GravityDirection = 0;
  int CountMatch = 0;
  MergeMultiplierValue MergeMultiplier = MergeMultiplierValue::X4;
};

// The level intro: the goals, the level's gravity, and how cells merge. It stays until it is tapped.
class EnterLevelWindow : public TapWindow {
 public:
  void Construct(IEventManager& events, const EnterLevelWindowGoalsFactory& goalsFactory,
                 ILocalizationService& localization);

  std::string_view Id() const override { return "EnterLevelWindow"; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;

 protected:
  void OnTapped() override;

 private:
  std::vector<Ref<EnterLevelWindowGoalView>> BuildGoalRows(const EnterLevelWindowData& level);
  void BindGravity(const EnterLevelWindowData& level);
  void BindMergeRule(const EnterLevelWindowData& level);

  Ref<Node> _goalsContainer;
  float _goalAppearStagger = 0.07F;
  Ref<Node> _gravitySection;
  Ref<Label> _gravityText;
  Ref<Node> _gravityArrow;
  Ref<Label> _mergeText;
  // The result in the picture of a merge, for each of the two multipliers.
  Ref<Node> _doubledCell;
  Ref<Node> _quadrupledCell;

  const EnterLevelWindowGoalsFactory* _goalsFactory = nullptr;

  HEXFOLD_DERIVED_FIELDS(EnterLevelWindow, TapWindow, _goalsContainer, _goalAppearStagger, _gravitySection,
                         _gravityText, _gravityArrow, _mergeText, _doubledCell, _quadrupledCell)
};

}  // namespace hexfold::ui
