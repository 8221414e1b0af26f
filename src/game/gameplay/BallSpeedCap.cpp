/*
 * Brakes the ball by a linear factor once its squared speed exceeds 750; below that the velocity
 * is untouched.
 */
#include "game/gameplay/BallSpeedCap.h"

#include "physics/Body.h"

namespace TovaskEngine {

void CapBallSpeed(Body& ball) {
    constexpr float kLimit = 750.0f;
    const float q = ball.velocity.LengthSquared();
    if (q > kLimit) ball.velocity *= 1.0f - (q - kLimit) / kLimit;
}

}  // namespace TovaskEngine
