/*
 * Drives every projectile. Init reads the lifetime and colour texture from the projectile tables
 * by kind. Update destroys the object once it has flown past that lifetime. OnCollide sorts what
 * it touched by object type: enemy projectiles stun bears, and bear projectiles change an enemy's
 * health and scale through HitEnemy, by the hit table. Enemies and trees deflect the projectile.
 * The weapon must set kind and shooter before Init runs, since Init reads kind and OnCollide
 * ignores the shooter.
 */
#include "game/gameplay/BulletAI.h"

#include "engine/Message.h"
#include "game/gameplay/Bears.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/WeaponTables.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Deflect.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// Guards every table lookup; an out-of-range kind keeps the default lifetime and texture and
// applies no hit effect.
bool KnownKind(int kind) { return kind >= 0 && kind < kProjectileKindCount; }

void PlayEffect(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

void DestroyObject(GameObject* object) {
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(object);
}

bool IsBearProjectile(int type) { return type == P1BULLET || type == P2BULLET; }

}  // namespace

void bulletAI::Init() {
    elapsed = 0.0f;
    if (!KnownKind(kind)) return;
    const ProjectileLook& look = kProjectileLooks[static_cast<std::size_t>(kind)];
    lifetime = look.lifetime;
    GameObject* projectile = Object();
    Sprite* sprite = projectile ? projectile->Get<Sprite>(CT_SPRITE) : nullptr;
    if (!sprite) return;
    // An enemy's projectiles keep the look of their prototype.
    if (projectile->type == P1BULLET) sprite->texture = look.redTexture;
    if (projectile->type == P2BULLET) sprite->texture = look.greenTexture;
}

void bulletAI::Update(float dt, FrameInput*) {
    // The check comes before dt is added, so the projectile is destroyed in the frame after
    // elapsed first passes lifetime.
    if (elapsed > lifetime) DestroyObject(Object());
    elapsed += dt;
}

subAI* bulletAI::Clone(AI* newOwner) const {
    auto* copy = new bulletAI();
    copy->owner = newOwner;
    return copy;
}

void bulletAI::OnCollide(CollideMessage& message) {
    GameObject* projectile = Object();
    GameObject* other = message.other;
    // A projectile used up earlier in this physics step touches nothing more.
    if (!projectile || !other || !projectile->alive || other == shooter) return;

    switch (other->type) {
        case PLAYER1:
        case PLAYER2:
            // A bear's own projectiles pass through bears.
            if (projectile->type != EBULLET) return;
            DestroyObject(projectile);
            // The stun is applied only when the bear's type maps to a player.
            if (const auto hit = PlayerOfType(other->type)) StunBear(*hit);
            PlayEffect("FXStunSound");
            return;
        case ENEMY1:
        case ENEMY2:
            // The health field is passed by reference, so HitEnemy changes the enemy's own health.
            if (auto* enemy = BehaviourOf<enemyAI>(other)) HitEnemy(other, enemy->health);
            return;
        case ENEMY3:
            // Ranged enemies carry a different behaviour class, so they are looked up separately.
            if (auto* enemy = BehaviourOf<enemyRangedAI>(other)) HitEnemy(other, enemy->health);
            return;
        case TREE:
            Deflect(other, projectile);
            return;
        default:
            return;
    }
}

void bulletAI::HitEnemy(GameObject* enemy, int& health) {
    GameObject* projectile = Object();
    const char* landingSound = KnownKind(kind) ? kProjectileLooks[static_cast<std::size_t>(kind)].landingSound : "";
    if (IsBearProjectile(projectile->type) && KnownKind(kind)) {
        const ProjectileHit& hit = kProjectileHits[static_cast<std::size_t>(kind)];
        // A red (P1) projectile on ENEMY1 or a green (P2) one on ENEMY2.
        const bool ownColour = (projectile->type == P1BULLET && enemy->type == ENEMY1) ||
                               (projectile->type == P2BULLET && enemy->type == ENEMY2);
        bool applies = true;
        // Ranged enemies always take the ranged effect and are never limited by health; the others
        // choose by colour.
        HitEffect effect = hit.ranged;
        if (enemy->type != ENEMY3) {
            effect = ownColour ? hit.ownColour : hit.otherColour;
            // Feeding stops at 100 health, though one hit may carry it past.
            applies = ownColour || health < kFeedingHealthLimit;
        }
        if (applies) {
            health += effect.health;
            if (auto* transform = enemy->Get<Transform>(CT_TRANSFORM)) {
                // Both axes grow by the same amount; a negative effect shrinks the enemy.
                transform->scale.x += effect.scale;
                transform->scale.y += effect.scale;
            }
        }
        // Whether the projectile is removed depends on its kind alone.
        if (hit.removesProjectile) DestroyObject(projectile);
        PlayEffect(landingSound);
    }
    PlayEffect(landingSound);
    // Enemy projectiles also reach this line, and for them it is the only effect.
    Deflect(enemy, projectile);
}

}  // namespace TovaskEngine
