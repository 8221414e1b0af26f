// Pushing an ice block along one axis at a time, stopped by whatever lies ahead.
#include "game/minigames/IcePush.h"

#include <algorithm>
#include <cmath>

namespace TovaskEngine {

namespace {

// Boxes that merely touch (a block stopped against a rock, a bear against
// a block) do not overlap; rounding must not make them stick together.
constexpr float kTouching = 1e-3f;

float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& AlongRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far `block` can move along `axis` in direction `dir` (+1 or -1)
// before it meets an obstacle or leaves the rink.
float RoomAhead(const IceBox& block, int axis, float dir, std::span<const IceBox> obstacles, const IceBox& rink) {
    const int across = 1 - axis;
    const float front = Along(block.centre, axis) + dir * Along(block.half, axis);
    float room = dir * (Along(rink.centre, axis) + dir * Along(rink.half, axis) - front);
    for (const IceBox& o : obstacles) {
        const float sideGap = std::fabs(Along(o.centre, across) - Along(block.centre, across)) -
                              (Along(o.half, across) + Along(block.half, across));
        if (sideGap >= -kTouching) continue;  // beside the block's path
        const float nearSide = Along(o.centre, axis) - dir * Along(o.half, axis);
        const float gap = dir * (nearSide - front);
        if (gap < -kTouching) continue;  // behind the block's front
        room = std::min(room, gap);
    }
    return std::max(room, 0.0f);
}

}  // namespace

Vec2 PushIceBlock(IceBox& bear, Vec2 bearVelocity, IceBox& block, std::span<const IceBox> obstacles,
                  const IceBox& rink, float share) {
    const Vec2 d = block.centre - bear.centre;
    const Vec2 overlap(bear.half.x + block.half.x - std::fabs(d.x), bear.half.y + block.half.y - std::fabs(d.y));
    if (overlap.x <= kTouching || overlap.y <= kTouching) return {};
    const int axis = overlap.x < overlap.y ? 0 : 1;
    // From the bear towards the block.
    const float dir = Along(d, axis) >= 0.0f ? 1.0f : -1.0f;
    const float depth = Along(overlap, axis);

    float moved = 0.0f;
    if (Along(bearVelocity, axis) * dir > 0.0f)
        moved = std::min(share * depth, RoomAhead(block, axis, dir, obstacles, rink));
    Vec2 step;
    AlongRef(step, axis) = dir * moved;
    block.centre += step;
    AlongRef(bear.centre, axis) -= dir * (depth - moved);
    return step;
}

bool IceBlockOnMark(const IceBox& block, const IceBox& mark, float reach) {
    return std::fabs(block.centre.x - mark.centre.x) <= reach && std::fabs(block.centre.y - mark.centre.y) <= reach;
}

}  // namespace TovaskEngine
