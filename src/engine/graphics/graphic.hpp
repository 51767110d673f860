#pragma once

#include "engine/base/math.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// Something drawn over its node's rectangle. It stops no touches; a `TouchArea` does that.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.A = alpha; }

  // None is the plain look. It may be shared with other graphics.
  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material) { _material = std::move(material); }
  // A material of this graphic alone: the first call after `SetMaterial` swaps the material for a copy.
  Material& OwnMaterial() {
    if (!_material || _material != _ownMaterial.lock()) {
      _material = _material ? _material->Copy() : std::make_shared<Material>();
      _ownMaterial = _material;
    }
    return *_material;
  }

 private:
  Color _color;
  MaterialPtr _material;
  std::weak_ptr<Material> _ownMaterial;

  HEXFOLD_FIELDS(Graphic, _color, _material)
};

}  // namespace hexfold::inline engine
