/*
 * Enters the engine's component types into the registry that the caller passes in, one `Add` for
 * each type. The list is written by hand, so a further type needs a line here and a header that
 * defines it.
 */
#include "engine/components.hpp"

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/localization/localized_text.hpp"
#include "engine/motion/animator.hpp"
#include "engine/space/camera.hpp"
#include "engine/space/hex_collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/slider.hpp"

namespace hexfold::inline engine {

// Some types, such as `CanvasScaler` and `TouchArea`, come in with a header named after something
// else.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Animator>();
  registry.Add<Button>();
  registry.Add<Camera>();
  registry.Add<Canvas>();
  registry.Add<CanvasGroup>();
  registry.Add<CanvasScaler>();
  registry.Add<HexCollider>();
  registry.Add<IgnoreLayout>();
  registry.Add<Image>();
  registry.Add<Label>();
  registry.Add<LayoutGroup>();
  registry.Add<LocalizedText>();
  registry.Add<ParticleSystem>();
  registry.Add<LayoutWeight>();
  registry.Add<Slider>();
  registry.Add<TouchArea>();
}

}  // namespace hexfold::inline engine
