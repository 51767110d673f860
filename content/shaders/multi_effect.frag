// The sprite as it is (mode 0), under a convex lens (1), or in a neon glow (2).
#pragma animates _GlowPulseSpeed _Mode=2
#pragma outset _GlowWidth

uniform int _Mode;
uniform float _LensBend;
uniform vec4 _GlowColor;
uniform float _GlowWidth;  // in the sprite's units
uniform float _GlowIntensity;
uniform float _GlowPulseSpeed;  // radians a second

// Magnifies the middle and leaves the rim where it is.
vec2 ThroughLens(vec2 point) {
  vec2 fromCenter = point * 2.0 - 1.0;
  float depth = max(1.0 - dot(fromCenter, fromCenter), 0.0);
  return 0.5 + 0.5 * fromCenter * exp2(-0.6 * _LensBend * depth);
}

// How much of the disc around the point the sprite covers, sampled along a spiral.
float Nearness(vec2 point) {
  const int kSamples = 24;
  const float kGoldenAngle = 2.39996;
  vec2 reach = _GlowWidth / SpriteSize();
  float covered = 0.0;
  for (int i = 0; i < kSamples; ++i) {
    float angle = float(i) * kGoldenAngle;
    covered += SpriteAt(point + reach * sqrt((float(i) + 0.5) / float(kSamples)) * vec2(cos(angle), sin(angle))).a;
  }
  return covered / float(kSamples);
}

void main() {
  fragColor = SpriteAt(_Mode == 1 ? ThroughLens(vLocal) : vLocal) * vColor;
  if (_Mode == 2) {
    float pulse = 0.75 + 0.25 * cos(_Time * _GlowPulseSpeed);
    float glow = clamp(2.0 * Nearness(vLocal) * _GlowIntensity * pulse, 0.0, 1.0);
    fragColor += Premultiply(_GlowColor) * glow * (vColor.a - fragColor.a);
  }
}
