// Plain float vectors shared by physics, graphics and gameplay code.
#pragma once

#include <cfloat>
#include <cmath>

namespace TovaskEngine {

// Value type: the binary operators return a new vector, while the compound ones change this one
// and return it for chaining.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact per-component float equality, so results of separate arithmetic, such as 0.1f + 0.2f
    // against 0.3f, need not compare equal.
    constexpr bool operator==(const Vec2& o) const = default;

    constexpr float Dot(const Vec2& o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root; compare it against a squared limit, e.g. a length under 2 means
    // LengthSquared under 4.
    constexpr float LengthSquared() const { return x * x + y * y; }

    // A vector shorter than the float epsilon has no usable direction and
    // normalises to zero rather than to a huge or NaN vector.
    Vec2 Normalized() const {
        const float len = Length();
        if (len < FLT_EPSILON) return {};
        return {x / len, y / len};
    }
};

// Lets the scalar come first, so 2.0f * v gives the same result as v * 2.0f.
constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

// Has the same layout as Vec2 plus z, but has no unary minus, no *=, no LengthSquared and no
// scalar-first multiply.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3& o) const = default;

    constexpr float Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    Vec3 Normalized() const {
        const float len = Length();
        // Same guard as Vec2: a length under FLT_EPSILON gives the zero vector; (3, 0, 4) has
        // length 5 and becomes (0.6, 0, 0.8).
        if (len < FLT_EPSILON) return {};
        return {x / len, y / len, z / len};
    }
};

}  // namespace TovaskEngine
