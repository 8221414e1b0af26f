/*
 * Creates snowballs through the object factory singleton and prunes a caller's list of them.
 * LaunchSnowball gives each new object a transform, a box body moving at the launch velocity, a
 * sprite, an AI component and a trail emitter, then starts it. LaunchVolley launches each entry of
 * a table with one trail. ForgetFlownSnowballs is meant to run over the list the caller keeps of
 * what it launched.
 */
#include "game/minigames/Snowballs.h"

#include <cmath>
#include <memory>

#include "effects/EmitterComp.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/TimedProjectileAI.h"
#include "graphics/Sprite.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// Used both as the transform's scale and the box's half-extent: a launch at (3, 2) gets the box
// (2.5, 1.5) to (3.5, 2.5), one unit square.
constexpr float kHalfSize = 0.5f;
constexpr float kDepth = 1.3f;
// The trail sits just behind the snowball's picture.
constexpr float kTrailDepth = -0.001f;

}  // namespace

GameObject* LaunchSnowball(const SnowballLaunch& launch, const char* trail) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    // No factory means no snowball: callers get nullptr and must check it.
    if (!factory) return nullptr;
    GameObject* snowball = factory->CreateObject(OTHERS, "Snowball");
    factory->CreateTransform(snowball, launch.position.x, launch.position.y, kHalfSize, kHalfSize, 0.0f);
    auto box = std::make_unique<ShapeAABB>();
    box->SetBounds(launch.position - Vec2(kHalfSize, kHalfSize), launch.position + Vec2(kHalfSize, kHalfSize));
    CreateBody(snowball, std::move(box), launch.velocity.x, launch.velocity.y);
    CreateSprite(snowball, "Snowball", "snowball", kDepth);
    factory->AddComponentAndRegister(snowball, CT_AI, new AI(new snowballAI()));
    CreateEmitter(snowball, trail, kTrailDepth);
    // Started only after every component is attached.
    snowball->Start();
    return snowball;
}

void LaunchVolley(std::span<const SnowballLaunch> volley, const char* trail) {
    for (const SnowballLaunch& launch : volley) LaunchSnowball(launch, trail);
}

void ForgetFlownSnowballs(std::vector<GameObject*>& flying, Vec2 bounds) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    // Keeps an entry only while it is alive and has a transform inside the bounds. With bounds
    // (10, 6), a centre at (10, 0) stays and (10.5, 0) is destroyed; a dead entry is dropped
    // without being destroyed.
    std::erase_if(flying, [&](GameObject* snowball) {
        if (!snowball->alive) return true;
        const Transform* t = TransformOf(snowball);
        if (!t || (std::fabs(t->position.x) <= bounds.x && std::fabs(t->position.y) <= bounds.y)) return false;
        if (factory) factory->Destroy(snowball);
        return true;
    });
}

}  // namespace TovaskEngine
