// The physics system: once per frame it tests every pair of live bodies that
// may touch, tells touching objects, integrates motion and forgets bodies
// whose objects have died.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "engine/System.h"
#include "physics/BroadPhase.h"
#include "physics/PhysicsStats.h"

namespace TovaskEngine {

class Body;
class GameObject;

// How a step finds the pairs to test. Both give exactly the same contacts,
// in the same order, and the same motion, whatever contact handlers change
// on the way. A box's contact sides also match, both after the step and
// while the objects of a contact it is part of are told; only a handler
// reading the sides of a box outside its contact may see an older value.
enum class PairSearch {
    // The broad phase from kBroadPhaseFrom bodies on, every pair below that
    // or for a while after a step whose contact handlers made the broad phase
    // look again at more bodies than there are pairs to test.
    Automatic,
    // Every pair of live bodies, in list order.
    AllPairs,
    // Only pairs whose reaches overlap, in list order (the broad phase).
    BroadPhase,
};

// Below this many bodies testing every pair costs less than the broad phase.
inline constexpr std::size_t kBroadPhaseFrom = 24;
// Steps Automatic tests every pair after a broad phase step that cost more.
inline constexpr int kAllPairsSpell = 60;

class Physics : public ISystem {
public:
    // The first physics system becomes the instance and adds the BODY kind to
    // the component table; a second one only says so and stays unused.
    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static Physics* Instance();

    void HandleMessage(Message& message) override {}
    // One step of `dt` seconds.
    void Update(float dt) override;
    std::string GetName() override { return "Physics system"; }
    void Initialize() override {}

    // Appends a body to the update list (registration order is test order).
    void AddBody(Body* body);
    // Forgets every body; the bodies belong to their objects and are not
    // deleted. Safe to call from a collision handler: the step stops there.
    void ClearBodies();
    // Forgets one body before its owner deletes it; false when it is not
    // listed. During a step its entry is only emptied, and leaves the list
    // when the step ends.
    bool RemoveBody(Body* body);

    // The cursor object offers what it touches; the slot keeps the first offer
    // of a step and replaces it only with an object drawn in front of it.
    void OfferPickedObject(GameObject* object);
    // How deep an object's picture lies (larger is in front). Without one
    // every object counts as equally deep, so the first offer stays.
    void SetDepthOf(float (*depthOf)(GameObject* object)) { depthHook = depthOf; }
    // Called at the end of every step with the step's record.
    void SetStepEndHook(void (*hook)(const PhysicsStats& stats)) { stepEndHook = hook; }
    // Called for every touching pair, the earlier body first, just before
    // the two objects are told. It must only look.
    void SetContactHook(void (*hook)(const Body& first, const Body& second)) { contactHook = hook; }
    void SetPairSearch(PairSearch search) { pairSearch = search; }

    const PhysicsStats& Stats() const { return stats; }
    const std::list<Body*>& Bodies() const { return bodies; }
    std::size_t BodyCount() const { return bodies.size(); }

private:
    // Every component of `x`, then every component of `y`. False when a
    // handler cleared the body list, after which nothing may be touched.
    bool SendCollisionMessages(GameObject* x, GameObject* y);
    // Both walks return true when a handler cleared the body list.
    bool WalkAllPairs(float dt);
    bool WalkBroadPhase(float dt);

    std::list<Body*> bodies;
    std::vector<std::list<Body*>::iterator> removals;
    float stepTime = 0.0f;
    std::uint64_t clearCount = 0;  // lets a step notice a clear made by a handler
    bool stepping = false;
    std::size_t clearedDuringStep = 0;  // leading bodies to drop when the step stops
    PhysicsStats stats;
    float (*depthHook)(GameObject*) = nullptr;
    void (*stepEndHook)(const PhysicsStats&) = nullptr;
    void (*contactHook)(const Body&, const Body&) = nullptr;
    PairSearch pairSearch = PairSearch::Automatic;
    int allPairsStepsLeft = 0;

    // The broad phase walk: the list's entries by position; for each box the
    // outer position of the last tested pair that wrote its sides; for each
    // body added during the step, the outer position it was added under.
    BroadPhase broadPhase;
    std::vector<Body**> slots;
    std::vector<int> sidesWrittenBy;
    std::vector<int> appendedDuring;
};

}  // namespace TovaskEngine
