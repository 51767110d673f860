// Stands before every fragment shader. Colours have premultiplied alpha, and y is up.
precision highp float;

in vec2 vUv;           // in the atlas
in vec2 vLocal;        // 0 to 1 over the sprite or glyph; a mesh's own texture coordinates
in vec4 vColor;        // the graphic's colour, faded by its canvas groups
flat in vec4 vRegion;  // the sprite's corner and size in the atlas
flat in vec3 vTone;    // gain, bias and greyness: see Tone in draw_list.hpp

uniform sampler2D _Atlas;
uniform vec2 _AtlasSize;   // in reference units
uniform vec2 _ScreenSize;  // in pixels
uniform float _Time;       // scaled seconds; needs "#pragma animates"

out vec4 fragColor;

const float kPi = 3.14159265;

vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// A texture property and its <name>_Region, at a point from 0 to 1. Clear outside.
vec4 TextureAt(sampler2D picture, vec4 region, vec2 point) {
  vec2 inside = clamp(point, 0.0, 1.0);
  return textureLod(picture, region.xy + inside * region.zw, 0.0) * float(inside == point);
}

// The graphic's own sprite or glyph, likewise.
vec4 SpriteAt(vec2 point) { return clamp(TextureAt(_Atlas, vRegion, point) * vTone.x + vTone.y, 0.0, 1.0); }

// In reference units.
vec2 SpriteSize() { return vRegion.zw * _AtlasSize; }
