// The scene of the physics step benchmark, as plain numbers, so that any
// engine measured against ours builds exactly the same bodies.
//
// A deterministic scatter over about 38 x 23 units, sized like the game's
// objects (half size 0.6), so some pairs touch and most do not. Bodies cycle
// through box, circle and segment (half length 1.5 along x); every other one
// moves. Every 600 steps the moving bodies turn round so the scene stays on
// the field.
#pragma once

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

inline SceneBody SceneBodyAt(int i) {
    const float x = -19.0f + static_cast<float>((i * 7919) % 3800) / 100.0f;
    const float y = -11.5f + static_cast<float>((i * 104729) % 2300) / 100.0f;
    const SceneShape shape = i % 3 == 0 ? SceneShape::Box : i % 3 == 1 ? SceneShape::Circle : SceneShape::Segment;
    const bool moves = i % 2 == 0;
    return {x, y, shape, moves ? 2.0f : 0.0f, moves ? -1.5f : 0.0f};
}

}  // namespace physics_bench
