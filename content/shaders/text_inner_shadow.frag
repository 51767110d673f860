// Shades the part of a glyph that its own copy, moved by the offset and thinned by the size, leaves bare. Lengths are
// in em.
uniform vec4 _Color;
uniform vec4 _Offset;
uniform float _Softness;
uniform float _Size;

// As in atlas_format.hpp.
const float kGlyphEm = 96.0;
const float kFieldRange = 2.0 / 6.0;

void main() {
  float depth = (TextureAt(_Atlas, vRegion, vLocal - _Offset.xy * kGlyphEm / SpriteSize()).a - 0.5) * kFieldRange;
  float fade = kFieldRange / vTone.x + max(_Softness, 0.0);
  fragColor = Premultiply(_Color) * vColor.a * SpriteAt(vLocal).a * clamp(0.5 - (depth - _Size) / fade, 0.0, 1.0);
}
