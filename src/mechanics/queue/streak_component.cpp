/*
 * Builds and hands out the row of upcoming cells. New numbers arrive through the event or a spawn
 * call, and both ways end in the same method, which clears the old row, creates the views and
 * plays one joint appearance. Construct has to run before that, as it supplies the cell factory.
 */
#include "mechanics/queue/streak_component.hpp"

#include "engine/base/log.hpp"

namespace hexfold::mechanics {

void StreakComponent::Construct(IEventManager& events, board::ICellFactory& cellFactory) {
  _cellFactory = &cellFactory;
  events.AddEventListeners(CustomEventType::SetNextQuery, this, &StreakComponent::SetNextQuery);
}

void StreakComponent::ResetComponent() {
  // Stopped before the views are destroyed, because the sequence scales them.
  _currentSequence.Cancel();
  _cells.clear();
  _container->DestroyChildren();
}

void StreakComponent::Spawn(const std::vector<int>& numbers) {
  if (_spawner) {
    SetNextQuery(numbers);
  } else {
    Log::Error("StreakComponent: Spawner is not set");
  }
}

// Without a generator the empty list goes to the other overload, which logs the error.
void StreakComponent::Spawn(int count) { Spawn(_spawner ? _spawner->GetItems(count) : std::vector<int>{}); }

void StreakComponent::SetNextQuery(const std::vector<int>& numbers) {
  constexpr float kPopSeconds = 0.1F;
  ResetComponent();
  Sequence appearance;
  for (const int number : numbers) {
    ICellEntity* cell = _cellFactory->CreateByNumber(number);
    // A number without a cell is skipped, so the row can be shorter than the list.
    if (cell == nullptr) continue;
    Node& view = cell->Entity();
    view.SetParent(_container.Get());
    // Hidden until its turn: the tweens run one after another, so the third cell starts to grow
    // only after 0.2 seconds.
    view.SetScale(0);
    _cells.emplace_back(cell);
    appearance.Append(Tween::Scale(view, Vec2{0}, Vec2{1}, kPopSeconds).WithEase(Ease::OutBack));
  }
  _currentSequence = appearance.BoundTo(*_container).Play();
}

ICellEntity* StreakComponent::GetNextCell() {
  if (_cells.empty()) return nullptr;
  // Left running, the appearance would go on scaling cells that are already flying to the board.
  _currentSequence.Complete();
  ICellEntity* front = _cells.front().Get();
  _cells.pop_front();
  return front;
}

}  // namespace hexfold::mechanics
