// Snowballs that minigames throw from code: every launch makes a new object of
// type OTHERS (a bear it touches is hit), never one from the pool. It flies
// in a straight line until it touches a tree or its 12 seconds are up.
#pragma once

#include <span>
#include <vector>

#include "engine/Vector.h"

namespace TovaskEngine {

class GameObject;

// Where a snowball enters and how fast it flies (world units, units/s).
struct SnowballLaunch {
    Vec2 position;
    Vec2 velocity;
};

// One snowball with the trail of the named particle template.
GameObject* LaunchSnowball(const SnowballLaunch& launch, const char* trail = "SnowIndicator");
// A whole volley, in table order.
void LaunchVolley(std::span<const SnowballLaunch> volley, const char* trail = "SnowIndicator");
// Drops from `flying` the snowballs that have melted or hit something, and
// destroys those whose centre lies beyond `bounds` on either axis (measured
// from the field's middle): they have left the view for good.
void ForgetFlownSnowballs(std::vector<GameObject*>& flying, Vec2 bounds);

}  // namespace TovaskEngine
