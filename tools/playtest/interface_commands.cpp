#include "engine/graphics/label.hpp"
#include "engine/ui/canvas.hpp"
#include "playtest/driver.hpp"
#include "playtest/extensions.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

void AddInterfaceCommands(Driver& driver) {
  driver.AddCommand("tap", 1, [&driver](const Words& words, Json&) {
    const Node* node = FindVisible(words[0]);
    if (node == nullptr) throw std::runtime_error(Format("no node '{0}' is visible", words[0]));
    driver.TapAt(ScreenRect(*node).Center());
  });
  // In the pixels of a shot: from the top-left corner.
  driver.AddCommand("touch", 2, [&driver](const Words& words, Json&) {
    driver.TapAt({ParseNumber<float>(words[0]), Screen::Current().Size.y - ParseNumber<float>(words[1])});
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
