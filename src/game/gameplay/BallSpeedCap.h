// The speed limit of the ball minigame's ball, applied after every bounce off
// a bear or a wall.
#pragma once

namespace TovaskEngine {

class Body;

// With q the squared speed: above 750 the velocity is scaled by
// 1 - (q - 750) / 750, so a fast ball is braked hard, and one at q >= 1500 is
// stopped or even sent back the way it came.
void CapBallSpeed(Body& ball);

}  // namespace TovaskEngine
