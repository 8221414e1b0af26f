// The scene of the physics step benchmark, as plain numbers, so that any
// engine measured against ours builds exactly the same bodies.
//
// A deterministic scatter over about 38 x 23 units, sized like the game's
// objects (half size 0.6), so some pairs touch and most do not. Bodies cycle
// through box, circle and segment (half length 1.5 along x); every other one
// moves. Every 600 steps the moving bodies turn round so the scene stays on
// the field.
//
// The field is fixed, so more bodies crowd it more and the touching pairs
// grow with the square of the count. The spread scene keeps the crowding of
// 1000 bodies at any count instead: its field grows with the count, and its
// bodies are scattered evenly (the scatter above repeats itself beyond 2300).
#pragma once

#include <cmath>

namespace physics_bench {

enum class SceneShape { Box, Circle, Segment };

struct SceneBody {
    float x;
    float y;
    SceneShape shape;
    float velocityX;
    float velocityY;
};

inline constexpr float kHalfSize = 0.6f;
inline constexpr float kSegmentHalfLength = 1.5f;
inline constexpr float kStepSeconds = 1.0f / 60.0f;
inline constexpr int kStepsPerTurn = 600;
// The spread scene turns round sooner, so that it stays as crowded as it
// starts however many steps a run measures.
inline constexpr int kSpreadStepsPerTurn = 60;

inline constexpr int kSpreadCrowd = 1000;

// Body `i` of the scene; `count` matters only for the spread scene.
inline SceneBody SceneBodyAt(int i, int count = 0, bool spread = false) {
    const long long n = i;
    float x = -19.0f + static_cast<float>((n * 7919) % 3800) / 100.0f;
    float y = -11.5f + static_cast<float>((n * 104729) % 2300) / 100.0f;
    if (spread) {
        // An even scatter: the fractional parts of multiples of the two
        // constants of the plastic-number sequence.
        const double widen = count > kSpreadCrowd ? std::sqrt(static_cast<double>(count) / kSpreadCrowd) : 1.0;
        double whole;
        x = static_cast<float>(widen * (-19.0 + 38.0 * std::modf(0.5 + i * 0.7548776662466927, &whole)));
        y = static_cast<float>(widen * (-11.5 + 23.0 * std::modf(0.5 + i * 0.5698402909980532, &whole)));
    }
    const SceneShape shape = i % 3 == 0 ? SceneShape::Box : i % 3 == 1 ? SceneShape::Circle : SceneShape::Segment;
    const bool moves = i % 2 == 0;
    return {x, y, shape, moves ? 2.0f : 0.0f, moves ? -1.5f : 0.0f};
}

}  // namespace physics_bench
