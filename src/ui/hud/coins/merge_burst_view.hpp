#pragma once

#include <functional>

#include "engine/graphics/label.hpp"
#include "engine/motion/animator.hpp"

namespace hexfold::ui {

// The "+points" over a merged cell. Its clip decides when the coin leaves, with the event "SpawnCoin".
class MergeBurstView : public Component, public IClipEventReceiver {
 public:
  // `onSpawnCoin` gets the world position that the coin starts from, at most once.
  void Play(int amount, std::function<void(Vec2)> onSpawnCoin);
  void SpawnCoin();

  void OnClipEvent(std::string_view name) override;

 private:
  Ref<Label> _amountText;
  Ref<Animator> _animator;
  std::string _spawnTrigger = "Spawn";
  Ref<Node> _spawnedPoint;

  std::function<void(Vec2)> _onSpawnCoin;

  HEXFOLD_FIELDS(MergeBurstView, _amountText, _animator, _spawnTrigger, _spawnedPoint)
};

}  // namespace hexfold::ui
