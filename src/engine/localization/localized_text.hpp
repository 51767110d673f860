#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// Keeps the label beside it in the player's language. A key without a text is shown as it is.
class LocalizedText : public Component {
 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Refresh();

  std::string _table = "UI";
  std::string _key;

  HEXFOLD_FIELDS(LocalizedText, _table, _key)
};

}  // namespace hexfold::inline engine
