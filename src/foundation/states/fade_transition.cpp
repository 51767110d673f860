#include "foundation/states/fade_transition.hpp"

#include "engine/scene/node.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/scopes/injection.hpp"

namespace hexfold::inline foundation {

void FadeTransition::SetFadeImage(Ref<Image> image) {
  _fadeImage = std::move(image);
  Paint(0);
}

Task<> FadeTransition::Fade(float from, float to) {
  constexpr float kDuration = 0.5F;
  for (float elapsed = 0; elapsed < kDuration;) {
    elapsed += DeltaTime();
    Paint(Lerp(from, to, Clamp01(elapsed / kDuration)));
    co_await NextFrame();
  }
  Paint(to);
}

void FadeTransition::Paint(float alpha) const {
  if (_fadeImage) _fadeImage->SetColor({0, 0, 0, alpha});
}

void FadeScreen::Construct(ISceneTransition& transition) { transition.SetFadeImage(GetNode().Find<Image>()); }

void FadeScreen::OnCreated() {
  // A scope that could not be built has already said why.
  if (ApplicationScope::Exists()) InjectFromApplication(GetNode());
}

}  // namespace hexfold::inline foundation
