/*
 * Does arithmetic component by component on values passed and returned by copy, with no shared
 * state. Equality compares the fields exactly, without a tolerance, so results of different
 * calculations may differ by rounding. A Vec2 becomes a Vec3 only through an explicit constructor,
 * and XY drops z on the way back.
 */
#pragma once
// Small value types of the engine: 2D/3D vectors (32-bit floats, as positions are stored) and colours.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Spares the square root when only comparing distances: {3, 4} gives 25, to be held against a
  // squared radius.
  constexpr float SqrLength() const { return x * x + y * y; }
  // Unit vector, or zero when the length is 1e-5 or less (the engine-wide rule for directions).
  Vec2 Normalized() const {
    const float len = Length();
    // Testing before dividing keeps a zero vector from becoming NaN; a NaN length fails the test
    // too and gives zero. {3, 4} has length 5 and gives {0.6, 0.8}.
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Starts as opaque white, unlike the vectors, which start at zero. Components are not clamped.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A rectangle by its lower-left corner and size (y up).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // All four edges count as inside, so a point on the shared edge of two adjoining rectangles is
  // in both. A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
