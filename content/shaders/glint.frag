// An arrowhead of light, cut to the sprite. It enters from below at a _TopOffset of -1 and has left the top at 1.
uniform float _TopOffset;

void main() {
  vec2 point = vLocal - 0.5;
  float behindTip = _TopOffset * 0.9 + 0.2 - point.y - abs(point.x) * 0.6;
  float band = smoothstep(0.0, 0.06, behindTip) * (1.0 - smoothstep(0.1, 0.5, behindTip));
  fragColor = SpriteAt(vLocal) * vColor * band;
}
