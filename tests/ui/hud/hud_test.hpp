/*
 * Gives HUD tests a fixture that spawns nodes from JSON and injects them from a scope holding its
 * own event bus. The constructor registers the HUD components first, so that the JSON can name
 * them.
 */
#pragma once

#include "engine/graphics/label.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/scopes/injection.hpp"
#include "support/loop_test.hpp"
#include "ui/hud/hud_components.hpp"

namespace hexfold::ui {

// Pieces of the HUD on a bus of their own, without the game around them.
class HudTest : public LoopTest {
 protected:
  explicit HudTest(ContentFiles files = {}) : LoopTest(files) {
    RegisterHudComponents(ComponentRegistry::Current());
    _services.Add<IEventManager>(_events);
  }

  Node& SpawnInjected(std::string_view json, Node* parent = nullptr) {
    Node& node = Spawn(json, parent);
    _services.Inject(node);
    return node;
  }

  // The child has to exist and carry a Label, as neither lookup is checked.
  static const std::string& TextOf(const Node& root, std::string_view label) {
    return root.FindChild(label)->Find<Label>()->Text();
  }
  static bool IsShown(const Node& root, std::string_view child) { return root.FindChild(child)->IsActive(); }
  // Raises the event directly, so no pointer input is involved.
  static void Click(const Node& button) { button.Find<Button>()->OnClick.Raise(); }

  EventManager _events;
  ApplicationScope _services;
};

}  // namespace hexfold::ui
