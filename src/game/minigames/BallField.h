// Keeps the ball game's ball on its field. The walls reflect the ball when
// they see it touching them; this is the check after each physics step that
// catches a ball whose centre got past a wall all the same.
#pragma once

#include <optional>
#include <vector>

#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

// The rectangle inside the level's walls: the innermost wall on each side of
// the field's centre (the world origin). Without a wall on every side there
// is no field to keep.
std::optional<FieldArea> FieldInsideWalls(const std::vector<GameObject*>& objects);

enum class BallPlace {
    Inside,  // nothing to do
    Held,    // its centre had just crossed a wall: mirrored back in, heading inwards
    Lost,    // found far outside: back on the kick-off spot, with one console line
};

// How far past a wall a ball may be found and still count as having just
// crossed it: more than a ball at the capped speed covers in one slow frame.
inline constexpr float kBallLostMargin = 2.0f;

// Checks the ball against `field` and puts it back when it is outside.
BallPlace KeepBallInField(const FieldArea& field, GameObject& ball);

}  // namespace TovaskEngine
