// The one response to a contact that several behaviours share: bouncing a
// moving object off another.
#pragma once

namespace TovaskEngine {

class GameObject;

// Sends `b` off `a`. With d the unit direction from a to b and n = (d.y, -d.x),
// b's velocity v becomes (d . v, n . v), the first part negated when v.x < 0
// and the second when v.y < 0. `a` is not changed. Does nothing unless both
// have a transform and `b` has a body.
void Deflect(GameObject* a, GameObject* b);

}  // namespace TovaskEngine
