// What the physics system leaves behind after each step for tools that watch
// it (the editor overlay reads the picked object from here).
#pragma once

#include <cstddef>

namespace TovaskEngine {

class GameObject;

struct PhysicsStats {
    // The object the cursor touched during the last step (the one drawn on
    // top when it touched several), or null.
    GameObject* pickedObject = nullptr;
    // Time the last step took on the processor, milliseconds.
    float stepMs = 0.0f;
    // Pair tests the last step ran.
    std::size_t pairsTested = 0;
    // Bodies the broad phase looked at again in the last step because a
    // contact handler might have changed them.
    std::size_t bodiesRechecked = 0;
};

}  // namespace TovaskEngine
