// Ice blocks pushed by the bears: a bear that walks into a block slides it
// ahead, slowed by the block's weight, until the block meets an obstacle or
// the rim of the rink; a bear that only stands against a block is put
// beside it. Boxes are centres and half sizes in world units.
#pragma once

#include <span>

#include "engine/Vector.h"

namespace TovaskEngine {

struct IceBox {
    Vec2 centre;
    Vec2 half;
};

// The share of a bear's walk that a block it pushes follows: a pushing bear
// moves at this share of its speed.
inline constexpr float kIcePushShare = 0.3f;

// One bear against one block, after the bear has moved this frame. When
// they overlap, the axis of least overlap is the push axis; if the bear's
// velocity heads into the block along it, the block slides ahead by `share`
// of the overlap, no farther than `obstacles` and `rink` (the area the
// block must stay inside) let it. The bear is then moved back to touch the
// block. Returns how far the block moved.
Vec2 PushIceBlock(IceBox& bear, Vec2 bearVelocity, IceBox& block, std::span<const IceBox> obstacles,
                  const IceBox& rink, float share = kIcePushShare);

// Whether `block`'s centre lies within `reach` of `mark`'s centre on both axes.
bool IceBlockOnMark(const IceBox& block, const IceBox& mark, float reach);

}  // namespace TovaskEngine
