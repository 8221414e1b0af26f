/*
 * Frees timed projectiles through the object factory: snowballs count a lifetime down and also go
 * when they touch a tree, while the shotgun, sniper and rocket shots count elapsed time up against
 * their class's Lifetime. Clones are new default objects bound to the new owner, so they start
 * with full timers.
 */
#include "game/gameplay/TimedProjectileAI.h"

#include "engine/Message.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// Does nothing when no factory exists.
void DestroyObject(GameObject* object) {
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(object);
}

template <class Behaviour>
subAI* FreshCopy(AI* newOwner) {
    auto* copy = new Behaviour();
    copy->owner = newOwner;
    return copy;
}

}  // namespace

void snowballAI::Update(float dt, FrameInput*) {
    lifetime -= dt;
    if (lifetime <= 0.0f) DestroyObject(Object());
}

subAI* snowballAI::Clone(AI* newOwner) const { return FreshCopy<snowballAI>(newOwner); }

void snowballAI::OnCollide(CollideMessage& message) {
    if (message.other && message.other->type == TREE) DestroyObject(Object());
}

// The check runs before dt is added, so the object goes on the update after elapsed first exceeds
// Lifetime.
void ExpiringProjectileAI::Update(float dt, FrameInput*) {
    if (elapsed > Lifetime()) DestroyObject(Object());
    elapsed += dt;
}

subAI* ShotgunAI::Clone(AI* newOwner) const { return FreshCopy<ShotgunAI>(newOwner); }
subAI* SniperAI::Clone(AI* newOwner) const { return FreshCopy<SniperAI>(newOwner); }
subAI* RocketAI::Clone(AI* newOwner) const { return FreshCopy<RocketAI>(newOwner); }

}  // namespace TovaskEngine
