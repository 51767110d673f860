// Shows the sprite clockwise from the top as far as the fill. It goes from green over yellow to orange up to the burn
// threshold; from there it turns red and its head glows.
uniform float _EffectAmount;
uniform float _FillAmount;
uniform float _BurnThreshold;
uniform vec4 _ColGreen;
uniform vec4 _ColYellow;
uniform vec4 _ColOrange;
uniform vec4 _ColRed;

void main() {
  vec2 fromCenter = (vLocal - 0.5) * SpriteSize();
  float turn = 0.5 + atan(-fromCenter.x, -fromCenter.y) / (2.0 * kPi);
  float pixel = length(fwidth(fromCenter)) / (2.0 * kPi * max(length(fromCenter), 1.0));
  float shown = clamp((_FillAmount * (1.0 + pixel) - turn) / pixel, 0.0, 1.0);

  float heat = 2.0 * _FillAmount / max(_BurnThreshold, 0.001);
  float burn = clamp(2.0 * (_FillAmount - _BurnThreshold) / max(1.0 - _BurnThreshold, 0.001), 0.0, 1.0);
  vec4 color = mix(_ColGreen, _ColYellow, clamp(heat, 0.0, 1.0));
  color = mix(mix(color, _ColOrange, clamp(heat - 1.0, 0.0, 1.0)), _ColRed, burn);
  color.rgb = mix(color.rgb, vec3(1.0, 0.95, 0.7), burn * smoothstep(_FillAmount - 0.08, _FillAmount, turn));

  fragColor = SpriteAt(vLocal) * vColor * mix(vec4(1.0), Premultiply(color) * shown, _EffectAmount);
}
