#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "board/cells/cell_factory.hpp"
#include "board/contracts/round_component.hpp"
#include "engine/motion/tween.hpp"
#include "foundation/events/event_manager.hpp"
#include "mechanics/queue/spawner_streak.hpp"

namespace hexfold::mechanics {

// The row of cells that the next move without a merge drops onto the board. The container lays them out.
class StreakComponent final : public Component, public board::IComponent {
 public:
  void Construct(IEventManager& events, board::ICellFactory& cellFactory);

  board::ComponentType Type() const override { return board::ComponentType::Streak; }
  // Also destroys the views that were handed out but found no room on the board.
  void ResetComponent() override;
  void Spawn(const std::vector<int>& numbers) override;
  // Shows so many new cells from the generator.
  void Spawn(int count);

  void SetSpawner(std::shared_ptr<SpawnerStreak> spawner) { _spawner = std::move(spawner); }
  // Replaces the row. The cells pop in one after another.
  void SetNextQuery(const std::vector<int>& numbers);

  // Front first.
  const std::deque<Ref<ICellEntity>>& Cells() const { return _cells; }
  // Hands the front view to the caller, at its full size. None when the row is empty.
  ICellEntity* GetNextCell();

 private:
  Ref<Node> _container;

  board::ICellFactory* _cellFactory = nullptr;
  std::shared_ptr<SpawnerStreak> _spawner;
  std::deque<Ref<ICellEntity>> _cells;
  TweenHandle _currentSequence;

  HEXFOLD_FIELDS(StreakComponent, _container)
};

}  // namespace hexfold::mechanics
