// FNV-1a over the state that gameplay decides.
#include "game/flow/StateHash.h"

#include <cstring>

#include "game/flow/GameLogic.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// Builds a 64-bit FNV-1a hash: for each byte, XOR it in, then multiply by the FNV prime.
class Fnv {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        // Copying the raw bytes hashes floats bit for bit, so 0.0f and -0.0f give different
        // digests even though they compare equal.
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash ^= b;
            hash *= 1099511628211ULL;
        }
    }
    // The FNV-1a offset basis. It is mixed with the level and score even when no object is alive.
    std::uint64_t hash = 14695981039346656037ULL;
};

}  // namespace

std::uint64_t HashGameState(const GameLogic& logic, const GameObjectFactory& factory) {
    Fnv fnv;
    fnv.Add(logic.GetCurrentLevelId());
    fnv.Add(logic.score.p1Wins);
    fnv.Add(logic.score.p2Wins);
    fnv.Add(logic.score.roundsPlayed);
    // The factory keeps its objects ordered by id, so the walk is the same in
    // every run.
    for (const auto& [id, object] : factory.Objects()) {
        // Objects that are not alive are skipped, so their leftover values never change the
        // digest.
        if (!object->alive) continue;
        fnv.Add(id);
        fnv.Add(object->type);
        // An object without a transform or body adds only its id and type.
        if (const Transform* t = object->Get<Transform>(CT_TRANSFORM)) {
            fnv.Add(t->position.x);
            fnv.Add(t->position.y);
            fnv.Add(t->scale.x);
            fnv.Add(t->scale.y);
            fnv.Add(t->rotation);
        }
        if (const Body* body = object->Get<Body>(CT_BODY)) {
            const Vec2 velocity = body->GetVelocity();
            fnv.Add(velocity.x);
            fnv.Add(velocity.y);
        }
    }
    return fnv.hash;
}

}  // namespace TovaskEngine
