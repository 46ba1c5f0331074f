/*
 * Implements rotations as quaternions, along with the scalar clamping and stepping helpers. Euler
 * composes three axis turns and eulerAngles undoes that composition, while LookRotation builds
 * three perpendicular axes and converts them as a matrix. Angles enter and leave in degrees and
 * are radians only inside. Rotating a vector relies on a quaternion of unit length, which is not
 * checked.
 */
#include "engine/math/Vec.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
constexpr float kRad2Deg = 180.f / std::numbers::pi_v<float>;

// Wraps into 0 up to 360. A rounding remainder such as -0.0001 becomes 359.9999 and then 0, so it
// does not read as nearly a full turn.
float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.f);
  if (a < 0) a += 360.f;
  if (a >= 359.9995f) a = 0;
  return a;
}
}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vec3 Quat::eulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  float sinx = 2.f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin would give NaN.
  sinx = std::clamp(sinx, -1.f, 1.f);
  float ex = std::asin(sinx);
  float ey, ez;
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
  } else {
    // Pitched straight up or down, the y and z turns share one axis and cannot be told apart, so y
    // takes the whole turn.
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
    ez = 0;
  }
  return {NormalizeAngle(ex * kRad2Deg), NormalizeAngle(ey * kRad2Deg),
          NormalizeAngle(ez * kRad2Deg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-12f) return Identity();
  Vec3 r = Vec3::Cross(up, f).normalized();
  // A forward along the default up has no cross product with it; world x then serves as right.
  if (r.sqrMagnitude() < 1e-12f) r = {1, 0, 0};
  Vec3 u = Vec3::Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // The branches pick a large component to solve for first, keeping the divisor s away from zero.
  // For the identity the trace is 3, s is 4 and w is 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation; flipping one takes the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations would divide by a sine close to zero, so they are blended linearly and
  // renormalised.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
  }
  float th = std::acos(d);
  float sa = std::sin((1 - t) * th) / std::sin(th);
  float sb = std::sin(t * th) / std::sin(th);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Clamp(float v, float lo, float hi) {
  return std::min(std::max(v, lo), hi);
}
float Clamp01(float v) {
  return Clamp(v, 0.f, 1.f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
float MoveTowards(float from, float to, float maxStep) {
  // Landing exactly on the target avoids overshoot: from 1 to 5 by 2 gives 3, then 5.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

}  // namespace engine
