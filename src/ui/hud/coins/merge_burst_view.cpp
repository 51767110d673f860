/*
 * Keeps the callback from `Play` until the clip's event arrives, then calls it with the spawn
 * point's position.
 */
#include "ui/hud/coins/merge_burst_view.hpp"

#include "engine/base/format.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::ui {

void MergeBurstView::Play(int amount, std::function<void(Vec2)> onSpawnCoin) {
  _onSpawnCoin = std::move(onSpawnCoin);
  if (_amountText) _amountText->SetText(Format("+{0}", amount));
  if (_animator) _animator->SetTrigger(_spawnTrigger);
}

void MergeBurstView::SpawnCoin() {
  // Empties the member before the call, so a repeated event launches nothing.
  if (const auto launch = std::exchange(_onSpawnCoin, nullptr)) {
    launch((_spawnedPoint ? *_spawnedPoint : GetNode()).WorldPosition());
  }
}

void MergeBurstView::OnClipEvent(std::string_view name) {
  if (name == "SpawnCoin") SpawnCoin();
}

}  // namespace hexfold::ui
