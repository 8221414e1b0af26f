// Deflect: the new velocity of an object bouncing off another.
#include "physics/Deflect.h"

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Shape.h"

namespace TovaskEngine {

void Deflect(GameObject* a, GameObject* b) {
    if (!a || !b) return;
    const auto* fromTransform = a->Get<Transform>(CT_TRANSFORM);
    const auto* toTransform = b->Get<Transform>(CT_TRANSFORM);
    auto* body = b->Get<Body>(CT_BODY);
    if (!fromTransform || !toTransform || !body) return;

    const Vec2 d = NormalizeOrKeep(toTransform->position - fromTransform->position);
    const Vec2 n(d.y, -d.x);
    const Vec2 v = body->velocity;
    // For example, with a at (0, 0), b at (0, 2) and v = (3, -4): d = (0, 1), n = (1, 0), along =
    // -4, across = 3, negated to -3 because v.y < 0, so b leaves with (-4, -3).
    float along = d.Dot(v);
    float across = n.Dot(v);
    if (v.x < 0.0f) along = -along;
    if (v.y < 0.0f) across = -across;
    body->velocity = {along, across};
}

}  // namespace TovaskEngine
