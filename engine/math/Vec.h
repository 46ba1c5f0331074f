/*
 * Defines plain value types for points, directions and rotations, and declares the scalar helpers
 * that go with them. Most arithmetic returns a new value; only the compound assignments change
 * their left side. Vectors start at zero and a quaternion starts as no rotation, so default
 * members are usable at once.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Compares components exactly, with no tolerance.
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // A vector of a millionth or shorter gives zero instead of dividing by almost nothing, so
  // callers can test the result for zero.
  Vec3 normalized() const {
    float m = magnitude();
    return m > 1e-6f ? *this / m : Vec3{};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y is +z, and swapping the arguments flips the sign.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Here t is not clamped, unlike the scalar Lerp: 1.5 goes half the distance beyond b.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
};

inline Vec3 Vec3::MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float m = d.magnitude();
  // The second test keeps the division below from meeting a zero length even if maxStep is
  // negative.
  if (m <= maxStep || m < 1e-6f) return to;
  return from + d / m * maxStep;
}

// A rotation. Euler angles are in degrees and apply z, then x, then y, the order the scene
// authoring data uses.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(Vec3 degrees);
  Vec3 eulerAngles() const;
  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;
  // Flipping the vector part inverts the rotation only at unit length.
  Quat inverse() const { return {-x, -y, -z, w}; }
  static Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
  static Quat Slerp(Quat a, Quat b, float t);
  // Compares components, so q and its negative differ although they turn things alike.
  bool operator==(const Quat&) const = default;
};

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float MoveTowards(float from, float to, float maxStep);

}  // namespace engine
