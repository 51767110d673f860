#pragma once

#include "engine/graphics/image.hpp"

namespace hexfold::board {

// The colours that a timer ring goes through as it fills.
struct HexFillColorsStyle {
  Color ColSafe{0.1F, 0.85F, 0.15F, 1};
  Color ColMid{0.95F, 0.82F, 0, 1};
  Color ColHot{1, 0.42F, 0, 1};
  Color ColDanger{0.85F, 0.05F, 0, 1};

  HEXFOLD_FIELDS(HexFillColorsStyle, ColSafe, ColMid, ColHot, ColDanger)
};

// Drives the timer ring on a cell, and keeps it hidden until its node is activated. The image beside it is authored
// without a material, so that each ring gets a copy of its own.
class HexFillController : public Component {
 public:
  float FillAmount() const { return _fillAmount; }
  void SetFill(float value);

  void Validate(const ContentValue& source) const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  Material* EnsureMaterial();

  MaterialPtr _instanceMat;
  float _fillAmount = 0;
  HexFillColorsStyle _colors;
  float _burnStart = 0.75F;
  Ref<Image> _image;
  // Kept, since a cell that stops being grey takes the image's material away, and a new copy would have no colours.
  MaterialPtr _copy;

  HEXFOLD_FIELDS(HexFillController, _instanceMat, _fillAmount, _colors, _burnStart)
};

}  // namespace hexfold::board
