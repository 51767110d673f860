/*
 * Turns a block's data into a bound view under a given parent node. The factory finds the template
 * whose view reports the data's type, instantiates it and binds the data, and the gravity view
 * then writes its texts and shows the direction. The type is read from the view on the template's
 * prototype, so nothing is instantiated just to compare types.
 */
#include "ui/windows/popup/popup_blocks.hpp"

#include <ranges>
#include <utility>

#include "ui/widgets/gravity_arrow.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

namespace {

const InCorePopupBlockView* ViewOf(const Template& block) { return block.Prototype().Find<InCorePopupBlockView>(); }

}  // namespace

void GravityInfoBlockView::BindOwn(const GravityInfoBlockData& data, ILocalizationService& localization) {
  SetText(_titleText, localization.Get(_titleKey));
  SetText(_infoText, localization.Get(_infoKey, data.FrequencyTurns()));
  if (!_directionIcon) return;

  // The lower bound is tested before the cast, because a negative direction would become a huge
  // index. With three sprites, 0 to 2 pick one; -1, 3 or an empty slot turn the icon instead.
  const int direction = data.Direction();
  const bool isListed = direction >= 0 && std::cmp_less(direction, _directionSprites.size());
  if (const SpritePtr sprite = isListed ? _directionSprites[static_cast<std::size_t>(direction)] : nullptr) {
    _directionIcon->SetSprite(sprite);
  } else {
    _directionIcon->GetNode().SetRotation(GravityArrowAngle(direction));
  }
}

InCorePopupBlockView* InCorePopupBlockFactory::Create(const InCorePopupBlockData& data, Node& parent,
                                                      ILocalizationService& localization) const {
  const Template* block = FindTemplate(data.Type());
  if (block == nullptr) {
    Log::Warning("[InCorePopupBlockFactory] No template for the block type {0}.", data.Type());
    return nullptr;
  }
  auto* view = block->Instantiate(&parent).Find<InCorePopupBlockView>();
  view->Bind(data, localization);
  return view;
}

const Template* InCorePopupBlockFactory::FindTemplate(InCorePopupBlockType type) const {
  // Walking backwards makes the first hit the last one listed. ViewOf is dereferenced unchecked
  // here, which relies on what Validate requires.
  for (const Entry& entry : std::views::reverse(_entries)) {
    if (entry.View && ViewOf(*entry.View)->Type() == type) return entry.View.get();
  }
  return nullptr;
}

void InCorePopupBlockFactory::Validate(const ContentValue& source) const {
  for (const Entry& entry : _entries) {
    if (!entry.View) continue;
    const InCorePopupBlockView* view = ViewOf(*entry.View);
    source.Require(view != nullptr, "entries", "templates with a block view");
    // A mismatch only warns, since the lookup never reads the listed type.
    if (view->Type() == entry.Type) continue;
    Log::Warning("[InCorePopupBlockFactory] '{0}' is listed as {1} but is a {2}; the template's type is used.",
                 entry.View->AssetName(), entry.Type, view->Type());
  }
}

}  // namespace hexfold::ui
