#pragma once

#include "engine/graphics/image.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline foundation {

class ISceneTransition {
 public:
  virtual ~ISceneTransition() = default;

  // Uncovers the screen.
  virtual Task<> PlayTransitionIn() = 0;
  // Covers it.
  virtual Task<> PlayTransitionOut() = 0;
  virtual void SetFadeImage(Ref<Image> image) = 0;
};

// A fade through black. It cannot be cancelled; of two that run at once, the later one is seen.
class FadeTransition final : public Object, public ISceneTransition {
 public:
  Task<> PlayTransitionIn() override { return Fade(1, 0); }
  Task<> PlayTransitionOut() override { return Fade(0, 1); }
  void SetFadeImage(Ref<Image> image) override;

 private:
  Task<> Fade(float from, float to);
  void Paint(float alpha) const;

  Ref<Image> _fadeImage;
};

// Beside a full-screen image: hands it to the fade.
class FadeScreen : public Component {
 public:
  void Construct(ISceneTransition& transition);

 protected:
  void OnCreated() override;
};

}  // namespace hexfold::inline foundation
