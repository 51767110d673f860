/*
 * Lets a script tap a visible node by name, tap a pixel or ask where a node is, and adds the texts
 * now on show to the state.
 */
#include "engine/graphics/label.hpp"
#include "engine/ui/canvas.hpp"
#include "playtest/driver.hpp"
#include "playtest/extensions.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

void AddInterfaceCommands(Driver& driver) {
  driver.AddCommand("tap", 1, [&driver](const Words& words, Json&) { driver.TapAt(CenterOfVisible(words[0])); });
  driver.AddCommand("touch", 2, [&driver](const Words& words, Json&) {
    // A script's points are flipped on the way in, and `where` flips its answer on the way out, so
    // what `where` prints can be given to `touch` as it stands.
    driver.TapAt(FlipVertically({ParseNumber<float>(words[0]), ParseNumber<float>(words[1])}));
  });
  driver.AddCommand("where", 1, [](const Words& words, Json& answer) {
    const Vec2 pixel = FlipVertically(CenterOfVisible(words[0]));
    answer["at"] = {pixel.x, pixel.y};
  });

  driver.AddState([](Json& state) {
    Json& texts = state["texts"] = Json::array();
    for (const Node* node : VisibleNodes()) {
      const auto* label = node->Find<Label>();
      if (label == nullptr || !label->IsRunning() || label->GetColor().A <= 0 || label->Text().empty()) continue;
      texts.push_back(label->Text());
    }
  });
}

}  // namespace hexfold::playtest
