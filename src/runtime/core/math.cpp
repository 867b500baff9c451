// SPDX-License-Identifier: MIT
#include "runtime/core/math.hpp"

namespace cj {

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
  Vec3 n = axis.Normalized();
  if (n == Vec3{}) return Identity();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quat Quat::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::operator*(const Vec3& v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  // Equals q * v * inverse(q) expanded into two cross products; it holds only for a unit
  // quaternion.
  return v + t * w + Vec3::Cross(u, t);
}

float Quat::Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from pushing
  // acos out of its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Angles below about 0.16 degrees read as exactly 0.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::Slerp(const Quat& a, const Quat& bIn, float t) {
  t = Clamp01(t);
  Quat b = bIn;
  float d = Dot(a, b);
  // Flipping b's sign keeps its rotation but makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(theta) almost 0, and the division below would lose precision,
  // so blend linearly and renormalise.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
  if (r < 0) r += 360.0f;
  // fmod of a tiny negative angle plus 360 can round to exactly 360
  return r >= 360.0f ? 0.0f : r;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of q = qy * qx * qz.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can carry the value just past 1, where asin returns NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.99999f) {
    // gimbal lock: put all of the roll into y
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = forward.Normalized();
  if (f == Vec3{}) return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r == Vec3{}) {
    // up parallel to forward: any right vector will do
    r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}, f).Normalized();
  }
  Vec3 u = Vec3::Cross(f, r);
  // rotation matrix columns r, u, f -> quaternion
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch takes the root for a component that is not small, with s four times that
  // component, so the divisions stay stable. The identity matrix has trace 3, s = 4 and w = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace cj
