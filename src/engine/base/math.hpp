#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace hexfold::inline engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// Straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  bool operator==(const Color&) const = default;
  friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
};

// Axis-aligned, with y up: (X, Y) is the bottom-left corner.
struct Rect {
  float X = 0, Y = 0, Width = 0, Height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {X, Y}; }
  Vec2 Max() const { return {X + Width, Y + Height}; }
  Vec2 Size() const { return {Width, Height}; }
  Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= X && p.x <= X + Width && p.y >= Y && p.y <= Y + Height; }
  bool operator==(const Rect&) const = default;
};

// Takes points from one plane to another: the images of the two axes and of the origin.
struct Affine {
  Vec2 XAxis{1, 0};
  Vec2 YAxis{0, 1};
  Vec2 Origin{0, 0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine FromPose(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return Origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return XAxis * vector.x + YAxis * vector.y; }
  // The smallest upright rectangle around the image of `rect`.
  Rect Apply(const Rect& rect) const;
  float Determinant() const { return XAxis.x * YAxis.y - XAxis.y * YAxis.x; }
  bool IsFlat() const { return !std::isnormal(Determinant()); }
  // A flattened plane has no inverse; every point then maps to the origin.
  Affine Inverse() const;

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.XAxis), outer.ApplyToVector(inner.YAxis), outer.Apply(inner.Origin)};
  }
};

constexpr float kPi = 3.14159265358979F;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// Not clamped, so that an ease may overshoot. Exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

inline Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 finish, float t) {
  return Lerp(Lerp(start, control, t), Lerp(control, finish, t), t);
}

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// Halves go to the even neighbour. The result saturates, and not-a-number gives 0.
int RoundToInt(float value);

}  // namespace hexfold::inline engine
