/*
 * Listens either to the round's events or to the currency service: `_type` decides once, in
 * `Construct`. Both paths end in the label, and each handler stores what it needs before it
 * redraws.
 */
#include "ui/hud/counters/currency_bar_view.hpp"

namespace hexfold::ui {

void CurrencyBarView::Construct(meta::ICurrencyService& currencyService, IEventManager& events) {
  if (IsScore()) {
    events.AddEventListeners(CustomEventType::Start, this, &CurrencyBarView::OnGameStart);
    events.AddEventListeners(CustomEventType::ScoreUpdated, this, &CurrencyBarView::OnScoreUpdated);
    events.AddEventListeners(CustomEventType::GoalUpdated, this, &CurrencyBarView::OnGoalUpdated);
    RefreshScore();
  } else {
    currencyService.OnCurrencyChanged.Add(this, &CurrencyBarView::OnCurrencyChanged);
    // Shows the present balance at once, without waiting for a first change.
    Refresh(currencyService.Get(_type));
  }
}

void CurrencyBarView::OnCurrencyChanged(const ChangeCurrencyEvent& change) {
  if (change.Type == _type) Refresh(change.Total);
}

void CurrencyBarView::Refresh(int value) {
  if (_label) _label->SetText(Format("{0:N0}", value));
}

void CurrencyBarView::OnGameStart() {
  // Only the score starts again; the target stays until the next `OnGoalUpdated`.
  _scoreCurrent = 0;
  RefreshScore();
}

void CurrencyBarView::OnScoreUpdated(const ScoreUpdatedEvent& update) {
  _scoreCurrent = update.Score;
  RefreshScore();
}

void CurrencyBarView::OnGoalUpdated(const GoalUpdatedEvent& update) {
  const auto goal = std::ranges::find(update.Progresses, GoalType::Score,
                                      [](const GoalProgress& progress) { return progress.Definition->Type; });
  // A list without a score goal clears the target of an earlier one.
  _scoreTarget = goal != update.Progresses.end() ? std::optional{goal->Target()} : std::nullopt;
  RefreshScore();
}

void CurrencyBarView::RefreshScore() {
  // A score of 120 reads "120/500" with a target of 500, and stands alone without a target.
  if (!_scoreTarget) {
    Refresh(_scoreCurrent);
  } else if (_label) {
    _label->SetText(Format("{0}/{1}", _scoreCurrent, *_scoreTarget));
  }
}

}  // namespace hexfold::ui
