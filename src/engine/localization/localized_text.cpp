/*
 * While enabled, sets the label on its node from `Localization`, once at the start and again at
 * each `LocaleChanged`.
 */
#include "engine/localization/localized_text.hpp"

#include "engine/graphics/label.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::inline engine {

void LocalizedText::OnEnabled() {
  if (Localization::Exists()) Localization::Current().LocaleChanged.Add(this, &LocalizedText::Refresh);
  // Needed at each enabling, since a change of locale goes unheard while disabled.
  Refresh();
}

void LocalizedText::OnDisabled() {
  if (Localization::Exists()) Localization::Current().LocaleChanged.Remove(this);
}

void LocalizedText::Refresh() {
  const Ref<Label> label = GetNode().Find<Label>();
  label->SetText(Localization::Exists() ? Localization::Current().Find(_table, _key).value_or(_key) : _key);
}

}  // namespace hexfold::inline engine
