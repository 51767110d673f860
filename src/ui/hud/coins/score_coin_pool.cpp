/*
 * Keeps returned instances inactive in a list and hands out the last one first.
 */
#include "ui/hud/coins/score_coin_pool.hpp"

namespace hexfold::ui {

void ScoreCoinPool::Prewarm(int count) {
  // Going through `Return` leaves the new instances inactive and in the list.
  for (int i = 0; i < count; ++i) Return(&_template->Instantiate(_parent.Get()));
}

Node& ScoreCoinPool::Get() {
  while (!_free.empty()) {
    Node* instance = _free.back().Get();
    _free.pop_back();
    // An instance destroyed while it lay in the list is dropped, and the search goes on.
    if (instance == nullptr) continue;
    instance->SetParent(_parent.Get());
    instance->SetActive(true);
    return *instance;
  }
  return _template->Instantiate(_parent.Get());
}

void ScoreCoinPool::Return(const Ref<Node>& instance) {
  if (!instance) return;
  instance->SetActive(false);
  instance->SetParent(_parent.Get());
  _free.push_back(instance);
}

void ScoreCoinPool::Clear() {
  for (const Ref<Node>& instance : std::exchange(_free, {})) {
    if (instance) instance->Destroy();
  }
}

}  // namespace hexfold::ui
