/*
 * Passes a timer's fill and colours to the material of a ring image. The fill is stored first and
 * written to the material second, so a value set while there is no material is applied on the next
 * enable. Both paths obtain the material through `EnsureMaterial`, which looks up the image and
 * makes the copy on first need.
 */
#include "board/cells/hex_fill_controller.hpp"

#include "engine/content/content_value.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::board {

void HexFillController::SetFill(float value) {
  // Out-of-range input is pinned, so 1.2 is stored as 1.
  _fillAmount = Clamp01(value);
  if (Material* material = EnsureMaterial()) material->SetFloat("_FillAmount", _fillAmount);
}

void HexFillController::Validate(const ContentValue& source) const {
  source.Require(_fillAmount >= 0 && _fillAmount <= 1, "fillAmount", "a number from 0 to 1");
}

void HexFillController::OnCreated() {
  _image = GetNode().Find<Image>();
  GetNode().SetActive(false);
}

void HexFillController::OnEnabled() {
  Material* material = EnsureMaterial();
  if (_image) _image->SetEnabled(true);
  if (material == nullptr) return;
  material->SetFloat("_EffectAmount", 1);
  material->SetFloat("_FillAmount", _fillAmount);
  material->SetFloat("_BurnThreshold", _burnStart);
  material->SetColor("_ColGreen", _colors.ColSafe);
  material->SetColor("_ColYellow", _colors.ColMid);
  material->SetColor("_ColOrange", _colors.ColHot);
  material->SetColor("_ColRed", _colors.ColDanger);
}

void HexFillController::OnDisabled() {
  if (_image) _image->SetEnabled(false);
}

void HexFillController::OnDestroyed() {
  if (_image) _image->SetMaterial(nullptr);
}

Material* HexFillController::EnsureMaterial() {
  if (!_image) _image = GetNode().Find<Image>();
  if (!_image) return nullptr;
  // A material already on the image is left in place and returned, so the ring's own copy goes on
  // only when the slot is empty.
  if (!_image->GetMaterial() && _instanceMat) {
    if (!_copy) _copy = _instanceMat->Copy();
    _image->SetMaterial(_copy);
  }
  return _image->GetMaterial().get();
}

}  // namespace hexfold::board
