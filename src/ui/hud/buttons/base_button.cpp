/*
 * Hooks two handlers to the node's `Button`, the derived class's action first and the click sound
 * second; without an audio service the button is silent.
 */
#include "ui/hud/buttons/base_button.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::ui {

void BaseButton::OnCreated() {
  const Ref<Button> button = GetNode().Find<Button>();
  button->OnClick.Add(this, &BaseButton::OnClick);
  button->OnClick.Add(this, [this] { PlaySound(meta::GameAudioEvent::ButtonClick); });
}

void BaseButton::PlaySound(meta::GameAudioEvent sound) const {
  if (_audioService != nullptr) _audioService->PlaySound(sound);
}

}  // namespace hexfold::ui
