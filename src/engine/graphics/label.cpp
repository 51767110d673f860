/*
 * Lays text out lazily and draws it: a new text only drops the cached results, and the next draw,
 * fit or query works them out again. One layout is kept with the box it was made for, so asking
 * for another box replaces it. The fitted width is cached apart, because drawing uses the node's
 * rectangle and fitting uses the maximum width.
 */
#include "engine/graphics/label.hpp"

#include "engine/content/content_value.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/world.hpp"

namespace hexfold::inline engine {

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  InvalidateText();
}

void Label::InvalidateText() {
  _laidOutIn.reset();
  _fittedWidth.reset();
  if (_fitWidth) World::Current().InvalidateLayout();
}

const TextLayout& Label::Layout() { return LayoutIn(GetNode().LocalRect()); }

// The reference is to the one cached layout, so a later call with another box overwrites what it
// shows.
const TextLayout& Label::LayoutIn(const Rect& area) {
  const TextBox box{area, _fontSize, _minFontSize.value_or(_fontSize / 2), _align, _verticalAlign, _wrap};
  if (box != _laidOutIn) {
    if (!_font) _font = Atlas::Shared();
    _layout = LayOutText(*_font, _text, box);
    _laidOutIn = box;
  }
  return _layout;
}

void Label::FitSize() {
  if (!_fitWidth) return;
  Node& node = GetNode();
  if (!_fittedWidth) _fittedWidth = LayoutIn({0, 0, _maxWidth, node.Size().y}).Bounds.Width;
  node.SetSize({*_fittedWidth, node.Size().y});
}

void Label::OnDraw(Painter& painter) {
  if (_text.empty() || GetColor().A <= 0 || _fontSize <= 0) return;
  const MaterialPtr& material = GetMaterial();
  const std::uint64_t fingerprint = material ? material->Fingerprint() : 0;
  // A style is built only when the fingerprint changes. No material counts as 0, which is also the
  // starting value, so the default style serves until a material comes.
  if (std::exchange(_styleFingerprint, fingerprint) != fingerprint) {
    _style = material ? TextStyle(*material) : TextStyle();
  }
  _style.Draw(painter, Layout(), GetColor(), _gradient);
}

void Label::Validate(const ContentValue& source) const {
  source.Require(_fontSize > 0, "fontSize", "a number above 0");
  source.Require(_minFontSize.value_or(1) > 0, "minFontSize", "a number above 0");
}

}  // namespace hexfold::inline engine
