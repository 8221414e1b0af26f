// The physics step: the pairs in registration order (every pair, or the ones
// the broad phase names), integration of each outer body after its pairs,
// then removal of bodies whose objects died.
#include "physics/Physics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>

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

// Transforms and bodies ignore contacts, so telling an object made of nothing
// else about one cannot change any body: the broad phase need not look again.
static_assert(std::is_same_v<decltype(&Transform::OnCollide), void (Component::*)(CollideMessage&)>,
              "a transform that reacts to contacts must leave IgnoresContacts");
static_assert(std::is_same_v<decltype(&Body::OnCollide), void (Component::*)(CollideMessage&)>,
              "a body that reacts to contacts must leave IgnoresContacts");
bool IgnoresContacts(const GameObject& object) {
    for (const Component* component : object.components) {
        const std::type_info& type = typeid(*component);
        if (type != typeid(Transform) && type != typeid(Body)) return false;
    }
    return true;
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

bool Physics::WalkAllPairs(float dt) {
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
            ++stats.pairsTested;
            if (!TestPair(*b->shape, *c->shape, stepTime)) continue;
            if (contactHook) contactHook(*b, *c);
            if (!SendCollisionMessages(b->owner, c->owner)) {
                stopped = true;  // the objects of the cleared bodies may be gone
                break;
            }
        }
        if (!stopped) Integrate(*b, dt);
    }
    return stopped;
}

// The same walk as WalkAllPairs, visiting only the partners the broad phase
// names. What the skipped tests would have done is done here too: each would
// have answered "no", and a skipped box-box test would have cleared both
// boxes' contact sides. An outer box clears its own sides when the walk
// passes over a box the loop would have tested; an inner box learns at its
// own turn whether the last outer box before it tested it.
bool Physics::WalkBroadPhase(float dt) {
    slots.clear();
    for (Body*& entry : bodies) slots.push_back(&entry);
    auto lastNode = bodies.empty() ? bodies.end() : std::prev(bodies.end());
    broadPhase.Build(slots, stepTime);
    sidesWrittenBy.assign(slots.size(), -1);
    appendedDuring.assign(slots.size(), -1);

    // Bodies added by a handler get positions at the end of the walk.
    const auto takeNewBodies = [&](int outer) {
        if (bodies.size() == slots.size()) return;
        for (auto node = lastNode == bodies.end() ? bodies.begin() : std::next(lastNode); node != bodies.end(); ++node) {
            slots.push_back(&*node);
            sidesWrittenBy.push_back(-1);
            appendedDuring.push_back(outer);
            lastNode = node;
        }
    };

    // The last outer box was the last to test every box after it that was
    // listed by then: a box it did not really test would have had its sides
    // cleared.
    int lastOuterBox = -1;
    const auto settleInnerSides = [&](int position, Body& inner) {
        const auto at = static_cast<std::size_t>(position);
        if (lastOuterBox >= 0 && lastOuterBox >= appendedDuring[at] && sidesWrittenBy[at] != lastOuterBox)
            static_cast<ShapeAABB&>(*inner.shape).contactSides = 0;
    };

    for (int outer = 0; outer < static_cast<int>(slots.size()); ++outer) {
        Body* b = *slots[static_cast<std::size_t>(outer)];
        if (!IsLive(b)) continue;
        const bool box = b->shape->kind == SHAPE_AABB;
        if (box) {
            settleInnerSides(outer, *b);
            lastOuterBox = outer;
        }
        int after = outer;
        for (;;) {
            const int next = broadPhase.NextPartner(outer, after);
            const int end = next == BroadPhase::kNone ? static_cast<int>(slots.size()) : next;
            if (box && broadPhase.LiveBoxBetween(slots, after, end)) static_cast<ShapeAABB&>(*b->shape).contactSides = 0;
            if (next == BroadPhase::kNone) break;
            after = next;
            Body* c = *slots[static_cast<std::size_t>(next)];
            if (!IsLive(c)) continue;
            ++stats.pairsTested;
            const bool touching = TestPair(*b->shape, *c->shape, stepTime);
            if (box && c->shape->kind == SHAPE_AABB) sidesWrittenBy[static_cast<std::size_t>(next)] = outer;
            if (!touching) continue;
            // The objects may look at their boxes' sides: an inner box that no
            // box-box test of this outer touched shows what the last outer box
            // left there.
            if (!box && c->shape->kind == SHAPE_AABB) settleInnerSides(next, *c);
            if (contactHook) contactHook(*b, *c);
            const bool quiet = IgnoresContacts(*b->owner) && IgnoresContacts(*c->owner);
            if (!SendCollisionMessages(b->owner, c->owner)) return true;  // the cleared objects may be gone
            // A handler may have changed any body or added new ones.
            if (!quiet) {
                takeNewBodies(outer);
                broadPhase.Refresh(slots, outer, after);
            }
        }
        Integrate(*b, dt);
    }
    return false;
}

void Physics::Update(float dt) {
    const auto started = std::chrono::steady_clock::now();
    stepTime = dt;
    stats.pickedObject = nullptr;
    stats.pairsTested = 0;
    stepping = true;
    clearedDuringStep = 0;

    stats.bodiesRechecked = 0;
    const std::size_t listed = bodies.size();
    bool broad = pairSearch == PairSearch::BroadPhase;
    if (pairSearch == PairSearch::Automatic && listed >= kBroadPhaseFrom) {
        if (allPairsStepsLeft > 0)
            --allPairsStepsLeft;
        else
            broad = true;
    }
    const bool stopped = broad ? WalkBroadPhase(dt) : WalkAllPairs(dt);
    stepping = false;
    if (broad) {
        stats.bodiesRechecked = broadPhase.Rechecked();
        // Looking at a body again costs about as much as a pair test. Both
        // walks give the same results, so the cheaper one may take over.
        const double pairs = static_cast<double>(listed) * (static_cast<double>(listed) - 1.0) / 2.0;
        if (pairSearch == PairSearch::Automatic && static_cast<double>(stats.bodiesRechecked) > pairs / 2.0)
            allPairsStepsLeft = kAllPairsSpell;
    }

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
