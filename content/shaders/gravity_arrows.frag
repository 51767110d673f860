// Lines of arrows that point _Angle clockwise from the right, shown where the mask lets them through. The lines lie
// as close as a hex board's, and one arrow is centred on the board's origin. GravityArrowLayer's mesh
// counts on these places.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Region;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform vec4 _View;  // the corner and size of the view on the board, in steps from tile to tile
uniform float _Spacing;
uniform float _ArrowSize;
uniform float _Offset;
uniform float _BottomMargin;
uniform float _TopMargin;
uniform float _Angle;

const float kLineGap = 0.8660254;

void main() {
  vec2 downhill = vec2(cos(_Angle), -sin(_Angle));
  vec2 point = (_View.xy + vLocal * _View.zw) / _Spacing;
  float across = dot(point, vec2(downhill.y, -downhill.x));
  float line = floor(across / kLineGap + 0.5);
  float along = dot(point, downhill) + _Offset * mod(line, 2.0);
  vec2 fromArrow = vec2(across - line * kLineGap, fract(along + 0.5) - 0.5) * (_Spacing / _ArrowSize);

  float margins = min(vLocal.y / max(_BottomMargin, 0.001), (1.0 - vLocal.y) / max(_TopMargin, 0.001));
  float shown = textureLod(_MaskTex, vLocal, 0.0).a * min(margins, 1.0);
  fragColor = TextureAt(_MainTex, _MainTex_Region, fromArrow + 0.5) * Premultiply(_Color) * shown;
}
