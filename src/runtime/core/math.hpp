// SPDX-License-Identifier: MIT
#pragma once
// Small vector, rotation and colour types of the game: 32-bit floats, right-handed axes
// (x right, y up, z toward the viewer).
#include <algorithm>
#include <cmath>

namespace cj {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Dividing by zero is not caught and gives infinities or NaN; Vec3 behaves the same.
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2 operator-() const { return {-x, -y}; }
  // Compares floats exactly, with no tolerance, so results of different calculations may differ in
  // the last bit.
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; compare it with a squared limit.
  float SqrLength() const { return x * x + y * y; }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Explicit, so a 2D value never turns into a 3D one unnoticed; z becomes 0, and xy() drops it
  // again.
  constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(const Vec3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(const Vec3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrLength() const { return x * x + y * y + z * z; }
  // A vector of length 0.00001 or less normalises to zero.
  Vec3 Normalized() const {
    float len = Length();
    return len > 1e-5f ? *this / len : Vec3{};
  }
  static float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vec3 Cross(const Vec3& a, const Vec3& b) {
    // Order matters, since swapping the arguments flips the sign: Cross(Right(), Up()) is (0, 0,
    // 1), which is Forward().
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
  // t is not clamped: 1.5 goes half the distance past b. Quat::Slerp does clamp.
  static Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
  static Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
};
inline Vec3 operator*(float s, const Vec3& v) {
  return v * s;
}

// A rotation as a unit quaternion.
struct Quat {
  // The defaults are the identity rotation, which Identity() relies on.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Quat&) const = default;

  static constexpr Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, const Vec3& axis);
  // Euler angles in degrees, applied z first, then x, then y.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(const Vec3& deg) { return Euler(deg.x, deg.y, deg.z); }
  // The rotation whose +z looks along `forward` and whose +y is as close to `up` as possible.
  static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
  // For unit quaternions, 1 and -1 both mean the same rotation.
  static float Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle between two rotations in degrees, 0 to 180.
  static float Angle(const Quat& a, const Quat& b);
  static Quat Slerp(const Quat& a, const Quat& b, float t);
  // This is the conjugate, which is the inverse only at unit length; normalise first if the value
  // may have drifted.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // Euler angles in degrees, each read in [0, 360).
  Vec3 EulerAngles() const;
  // The right-hand rotation applies first: (a * b) * v equals a * (b * v). Swapping the factors
  // generally gives another rotation.
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vec3 operator*(const Vec3& v) const;
};

struct Color {
  // Opaque white by default.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  // Blends alpha as well, and t is not clamped.
  static Color Lerp(const Color& p, const Color& q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
  }
};

inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// Repeats t in [0, length).
inline float Repeat(float t, float length) {
  // floor, unlike truncation, also brings negatives into range: Repeat(-90, 360) is -90 + 360 =
  // 270. The clamp catches rounding at the ends. length must be positive.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// The shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. An exact half turn gives 180, not -180.
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself avoids overshooting and lets callers test for arrival with ==. A
  // negative maxDelta would move away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace cj
