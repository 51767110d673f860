#pragma once

#include <optional>

#include "engine/graphics/label.hpp"
#include "foundation/events/meta_events.hpp"
#include "foundation/events/round_events.hpp"
#include "meta/economy/currency_service.hpp"

namespace hexfold::ui {

// Shows one balance or, for the type `Score`, the round's score.
class CurrencyBarView : public Component {
 public:
  void Construct(meta::ICurrencyService& currencyService, IEventManager& events);

  bool IsScore() const { return _type == CurrencyType::Score; }

 private:
  void OnCurrencyChanged(const ChangeCurrencyEvent& change);
  void Refresh(int value);
  void OnGameStart();
  void OnScoreUpdated(const ScoreUpdatedEvent& update);
  void OnGoalUpdated(const GoalUpdatedEvent& update);
  void RefreshScore();

  CurrencyType _type = CurrencyType::Coins;
  Ref<Label> _label;

  int _scoreCurrent = 0;
  // None when the level has no score goal.
  std::optional<int> _scoreTarget;

  HEXFOLD_FIELDS(CurrencyBarView, _type, _label)
};

}  // namespace hexfold::ui
