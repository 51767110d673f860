#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/graphic.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/text/text_style.hpp"

namespace hexfold::inline engine {

// UTF-8 text in the node's rectangle, shrunk to fit it. The material holds its layer styles (text/text_style.hpp).
class Label : public Graphic, public ILayoutElement {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  float FontSize() const { return _fontSize; }
  // Multiplied with the colour. None switches the gradient off.
  void SetGradient(const std::optional<CornerColors>& gradient) { _gradient = gradient; }

  // How the text is set in the node's rectangle now. Worked out again only after a change.
  const TextLayout& Layout();

  void FitSize() override;
  void OnDraw(Painter& painter) override;
  void Validate(const ContentValue& source) const;

 private:
  const TextLayout& LayoutIn(const Rect& area);
  void InvalidateText();

  std::string _text;
  float _fontSize = 48;
  // Half the size unless given.
  std::optional<float> _minFontSize;
  Alignment _align = Alignment::Center;
  Alignment _verticalAlign = Alignment::Center;
  bool _wrap = false;
  // The node takes the text's width, up to `_maxWidth` when that is given.
  bool _fitWidth = false;
  float _maxWidth = 0;
  std::optional<CornerColors> _gradient;

  std::shared_ptr<const Atlas> _font;
  std::optional<TextBox> _laidOutIn;
  TextLayout _layout;
  std::optional<float> _fittedWidth;
  std::uint64_t _styleFingerprint = 0;
  TextStyle _style;

  HEXFOLD_DERIVED_FIELDS(Label, Graphic, _text, _fontSize, _minFontSize, _align, _verticalAlign, _wrap, _fitWidth,
                         _maxWidth)
};

}  // namespace hexfold::inline engine
