// The physics step: all pairs in registration order, then integration of the
// outer body, then removal of bodies whose objects died.
#include "physics/Physics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>

#include "engine/GamePaused.h"
#include "engine/Message.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/LevelClearSteps.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/PairTests.h"

namespace TovaskEngine {

namespace {

Physics* gPhysics = nullptr;

void AttachBody(Component& component) {
    if (Physics* physics = Physics::Instance()) physics->AddBody(static_cast<Body*>(&component));
}

void DetachBody(Component& component) {
    if (Physics* physics = Physics::Instance()) physics->RemoveBody(static_cast<Body*>(&component));
}

// A level change forgets every body before the objects are deleted.
void ClearBodiesOnLevelClear() {
    if (Physics* physics = Physics::Instance()) physics->ClearBodies();
}

// A body takes part only once its object is initialised and alive. An
// entry emptied by RemoveBody during a step holds null.
bool IsLive(const Body* body) { return body && body->owner && body->owner->alive; }

void Integrate(Body& body, float dt) {
    body.velocity += body.acceleration * dt;
    const Vec2 displacement = body.velocity * dt;
    auto* transform = body.owner->Get<Transform>(CT_TRANSFORM);
    if (!transform) return;
    // A paused game keeps every object in place, but velocities still grow
    // and the shapes still follow (a moving box stays one step ahead).
    if (!GamePaused()) transform->position += displacement;
    body.shape->Track(displacement.x, displacement.y, transform->scale.x, transform->scale.y);
}

}  // namespace

Physics::Physics() {
    if (gPhysics) {
        std::printf("PHYSICS system is already up!\n");
        std::fflush(stdout);
        return;
    }
    gPhysics = this;
    RegisterComponentKind(
        {CT_BODY, "BODY", std::make_unique<Body>(std::make_unique<ShapeAABB>()), &AttachBody, &DetachBody});
    RegisterLevelClearStep(LevelClearOrder::Physics, &ClearBodiesOnLevelClear);
}

Physics::~Physics() {
    if (gPhysics != this) return;
    gPhysics = nullptr;
    UnregisterLevelClearStep(LevelClearOrder::Physics, &ClearBodiesOnLevelClear);
}

Physics* Physics::Instance() { return gPhysics; }

void Physics::AddBody(Body* body) {
    if (body) bodies.push_back(body);
}

void Physics::ClearBodies() {
    ++clearCount;
    stats.pickedObject = nullptr;
    if (stepping) {
        // The step is walking the list: it drops these bodies when it stops,
        // keeping any added after this call.
        clearedDuringStep = bodies.size();
        return;
    }
    bodies.clear();
}

bool Physics::RemoveBody(Body* body) {
    const auto found = std::find(bodies.begin(), bodies.end(), body);
    if (!body || found == bodies.end()) return false;
    // The step's walk holds iterators into the list: leave the node in place.
    if (stepping)
        *found = nullptr;
    else
        bodies.erase(found);
    return true;
}

void Physics::OfferPickedObject(GameObject* object) {
    if (!object) return;
    if (!stats.pickedObject) {
        stats.pickedObject = object;
        return;
    }
    if (depthHook && depthHook(object) > depthHook(stats.pickedObject)) stats.pickedObject = object;
}

bool Physics::SendCollisionMessages(GameObject* x, GameObject* y) {
    const std::uint64_t clearsBefore = clearCount;
    // By index: a handler may add or remove components of its own object.
    for (GameObject* receiver : {x, y}) {
        GameObject* other = receiver == x ? y : x;
        for (std::size_t i = 0; i < receiver->components.size(); ++i) {
            CollideMessage message(other);
            receiver->components[i]->OnCollide(message);
            if (clearCount != clearsBefore) return false;
        }
    }
    return true;
}

void Physics::Update(float dt) {
    const auto started = std::chrono::steady_clock::now();
    stepTime = dt;
    stats.pickedObject = nullptr;
    stepping = true;
    clearedDuringStep = 0;

    bool stopped = false;
    // Each unordered pair is tested once, while its earlier body is the outer
    // one; neither body of the pair has moved in this step yet. Bodies added by
    // a handler join the walk at the end of the list.
    for (auto outer = bodies.begin(); outer != bodies.end() && !stopped; ++outer) {
        Body* b = *outer;
        if (!IsLive(b)) continue;
        for (auto inner = std::next(outer); inner != bodies.end(); ++inner) {
            Body* c = *inner;
            if (!IsLive(c)) continue;
            if (!TestPair(*b->shape, *c->shape, stepTime)) continue;
            if (!SendCollisionMessages(b->owner, c->owner)) {
                stopped = true;  // the objects of the cleared bodies may be gone
                break;
            }
        }
        if (!stopped) Integrate(*b, dt);
    }
    stepping = false;

    if (stopped) {
        // Only the bodies present at the clear go; nothing else of this step
        // may look at them.
        bodies.erase(bodies.begin(), std::next(bodies.begin(), static_cast<std::ptrdiff_t>(clearedDuringStep)));
        clearedDuringStep = 0;
    }

    stats.stepMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (stepEndHook) stepEndHook(stats);

    // Unlinked only now, so the list never changes under the pair walk.
    removals.clear();
    for (auto node = bodies.begin(); node != bodies.end(); ++node)
        if (!*node || ((*node)->owner && !(*node)->owner->alive)) removals.push_back(node);
    for (auto node : removals) bodies.erase(node);
    removals.clear();
}

}  // namespace TovaskEngine
