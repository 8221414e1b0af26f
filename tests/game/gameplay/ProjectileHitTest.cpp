// What projectiles do on contact: the hit table on enemies, the stun of an
// enemy's shot on a bear, bounces, lifetimes by kind; and the enemies' own
// rules (coin drop, base contact, patrol).
#include <gtest/gtest.h>

#include <vector>

#include "engine/Messaging.h"
#include "game/gameplay/BulletAI.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/WeaponComponent.h"
#include "game/gameplay/WeaponTables.h"
#include "objects/Vocabulary.h"
#include "game/gameplay/GameplayWorld.h"

using namespace gameplay_test;

namespace {

// By default just above right of an enemy at the origin, flying left into it.
GameObject* MakeProjectile(GameplayWorld& world, int type, int kind, Vec2 position = {0.5f, 0.5f},
                           Vec2 velocity = {-5, 0}) {
    // The kind is set before the object is made, so the projectile's setup already sees it.
    auto* bullet = new bulletAI();
    bullet->kind = kind;
    return world.Make({type, "NoName", position, {0.3f, 0.3f}, velocity}, bullet);
}

// Ranged enemies keep their health in enemyRangedAI and walkers in enemyAI. BehaviourOf gives null
// on a type mismatch, which picks the right one. enemyAI2 health is read directly elsewhere.
int& HealthOf(GameObject* enemy) {
    if (auto* ranged = BehaviourOf<enemyRangedAI>(enemy)) return ranged->health;
    return BehaviourOf<enemyAI>(enemy)->health;
}

// A row of the hit table. scaleAfter is the enemy's scale after the hit, starting from 1.
// landingSounds counts plays of the kind's landing sound.
struct HitCase {
    const char* what;
    int projectileType;
    int kind;
    int enemyType;
    int healthBefore;
    int healthAfter;
    float scaleAfter;  // from 1
    bool projectileRemoved;
    int landingSounds;
};

TEST(ProjectileHits, HitTableOnEnemies) {
    // The rows use worked numbers. Same-colour hits take health away: snowball and fist -10, fish
    // -15. Other-colour hits add health: snowball +10, fist +30, firework +25, which stops at 115
    // (a 115 enemy stays at 115 with scale 1). The ranged enemy loses 15 to a fish and 50 to a
    // firework. Fists are never removed. An enemy's shot leaves health alone and plays the sound
    // once, not twice.
    const HitCase cases[] = {
        {"red snowball on a red enemy", P1BULLET, KIND_SNOWBALL, ENEMY1, 30, 20, 0.95f, true, 2},
        {"green fish on a green enemy", P2BULLET, KIND_FISH, ENEMY2, 30, 15, 0.95f, true, 2},
        {"red fist on a red enemy stays in play", P1BULLET, KIND_FIST, ENEMY1, 30, 20, 0.95f, false, 2},
        {"red firework on a green enemy feeds it", P1BULLET, KIND_FIREWORK, ENEMY2, 90, 115, 1.25f, true, 2},
        {"a full enemy is fed no more", P1BULLET, KIND_FIREWORK, ENEMY2, 115, 115, 1.0f, true, 2},
        {"green snowball on a red enemy", P2BULLET, KIND_SNOWBALL, ENEMY1, 30, 40, 1.1f, true, 2},
        {"green fist on a red enemy", P2BULLET, KIND_FIST, ENEMY1, 99, 129, 1.3f, false, 2},
        {"fish on the ranged enemy", P1BULLET, KIND_FISH, ENEMY3, 20, 5, 0.85f, true, 2},
        {"firework on the ranged enemy", P2BULLET, KIND_FIREWORK, ENEMY3, 20, -30, 0.5f, true, 2},
        {"an enemy's shot on an enemy only sounds", EBULLET, KIND_SNOWBALL, ENEMY1, 30, 30, 1.0f, false, 1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayWorld world;
        subAI* behaviour = c.enemyType == ENEMY3 ? static_cast<subAI*>(new enemyRangedAI()) : new enemyAI();
        GameObject* enemy = world.Make({c.enemyType, "enemy", {0, 0}, {1, 1}}, behaviour);
        HealthOf(enemy) = c.healthBefore;
        GameObject* projectile = MakeProjectile(world, c.projectileType, c.kind);

        // Touch applies the contact at once, without a physics step.
        GameplayWorld::Touch(projectile, enemy);
        EXPECT_EQ(HealthOf(enemy), c.healthAfter);
        EXPECT_NEAR(TransformOf(enemy)->scale.x, c.scaleAfter, 1e-5f);
        EXPECT_NEAR(TransformOf(enemy)->scale.y, c.scaleAfter, 1e-5f);
        EXPECT_EQ(projectile->alive, !c.projectileRemoved);
        EXPECT_EQ(world.EffectPlays(kProjectileLooks[static_cast<std::size_t>(c.kind)].landingSound), c.landingSounds);
        // Bounced off the enemy: no longer flying left into it.
        EXPECT_GT(BodyOf(projectile)->velocity.x, 0.0f);
    }
}

// Both contacts count, 30 − 10 − 10 = 10, and the fist is still in play.
TEST(ProjectileHits, FistHitsAgainAndAgain) {
    GameplayWorld world;
    GameObject* enemy = world.Make({ENEMY1, "enemy", {0, 0}, {1, 1}}, new enemyAI());
    GameObject* fist = MakeProjectile(world, P1BULLET, KIND_FIST);
    GameplayWorld::Touch(fist, enemy);
    GameplayWorld::Touch(fist, enemy);
    EXPECT_EQ(HealthOf(enemy), 10);
    EXPECT_TRUE(fist->alive);
}

// The first hit uses the snowball up. The second enemy keeps its starting 30.
TEST(ProjectileHits, UsedUpProjectileHitsNothingMoreInTheSameStep) {
    GameplayWorld world;
    GameObject* first = world.Make({ENEMY1, "first", {0, 0}, {1, 1}}, new enemyAI());
    GameObject* second = world.Make({ENEMY1, "second", {1, 0}, {1, 1}}, new enemyAI());
    GameObject* snowball = MakeProjectile(world, P1BULLET, KIND_SNOWBALL);
    GameplayWorld::Touch(snowball, first);
    GameplayWorld::Touch(snowball, second);
    EXPECT_EQ(HealthOf(first), 20);
    EXPECT_EQ(HealthOf(second), 30);
}

// An enemy run by enemyAI2 is outside the hit table. Its health stays 30, the snowball keeps its
// life and velocity, and no landing sound plays.
TEST(ProjectileHits, EnemyOfAnotherKindIsNotAffected) {
    GameplayWorld world;
    GameObject* zigzag = world.Make({ENEMY1, "zigzag", {0, 0}, {1, 1}}, new enemyAI2());
    GameObject* snowball = MakeProjectile(world, P1BULLET, KIND_SNOWBALL);
    const Vec2 before = BodyOf(snowball)->velocity;
    GameplayWorld::Touch(snowball, zigzag);
    EXPECT_EQ(BehaviourOf<enemyAI2>(zigzag)->health, 30);
    EXPECT_TRUE(snowball->alive);
    EXPECT_EQ(BodyOf(snowball)->velocity, before);
    EXPECT_EQ(world.EffectPlays("FXSnowballHitLand"), 0);
}

// A bear's own side's shot passes through a bear without a stun sound. An enemy's shot is removed
// on contact and plays the stun sound once.
TEST(ProjectileHits, EnemyShotStunsABearAndBearShotsPassThroughBears) {
    GameplayWorld world;
    GameObject* bear = world.Make({PLAYER1, "RedPlayer", {0, 0}});
    GameObject* friendly = MakeProjectile(world, P2BULLET, KIND_SNOWBALL);
    GameplayWorld::Touch(friendly, bear);
    EXPECT_TRUE(friendly->alive);
    EXPECT_EQ(world.EffectPlays("FXStunSound"), 0);

    GameObject* hostile = MakeProjectile(world, EBULLET, KIND_SNOWBALL);
    GameplayWorld::Touch(hostile, bear);
    EXPECT_FALSE(hostile->alive);
    EXPECT_EQ(world.EffectPlays("FXStunSound"), 1);
}

TEST(ProjectileHits, TreesBounceProjectiles) {
    GameplayWorld world;
    world.Make({TREE, "tree", {2, 0}});
    // The shot starts 1.2 short of the tree and flies at +5. After one step it is flying back at
    // negative x and is still in play.
    GameObject* shot = MakeProjectile(world, P1BULLET, KIND_SNOWBALL, {0.8f, 0}, {5, 0});
    world.Step();
    EXPECT_LT(BodyOf(shot)->velocity.x, 0.0f);
    EXPECT_TRUE(shot->alive);
}

TEST(ProjectileHits, LifetimeAndLookByKindAndShooter) {
    struct Case {
        int type;
        int kind;
        float lifetime;
        const char* texture;
    };
    // Lifetimes by kind: snowball 3, fish 0.4, fist 0.9, firework 1.2. Kind 7 falls back to 3 and
    // keeps the "Laser" texture. Player shots take a kind-and-colour texture. The enemy firework
    // keeps "Laser3".
    const Case cases[] = {
        {P1BULLET, KIND_SNOWBALL, 3.0f, "SnowballRed"}, {P2BULLET, KIND_FISH, 0.4f, "FishGreen"},
        {P1BULLET, KIND_FIST, 0.9f, "FistRed"},         {P2BULLET, KIND_FIREWORK, 1.2f, "FireworkGreen"},
        {EBULLET, KIND_FIREWORK, 1.2f, "Laser3"},       {P1BULLET, 7, 3.0f, "Laser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texture);
        GameplayWorld world;
        auto* bullet = new bulletAI();
        bullet->kind = c.kind;
        // The object is made without setup so the starting texture can be placed first.
        // Registration and initialisation then run, and they turn kind and texture into the final
        // lifetime and look.
        GameObject* shot = world.Make({c.type, "shot", {}, {0.3f, 0.3f}}, bullet, false);
        SpriteOf(shot)->texture = c.type == EBULLET ? "Laser3" : "Laser";
        shot->SetAlive(true);
        world.factory->RegisterComponents(shot);
        shot->InitializeComponents();
        EXPECT_EQ(bullet->lifetime, c.lifetime);
        EXPECT_EQ(SpriteOf(shot)->texture, c.texture);
        // The shot is alive 0.05 s before its lifetime ends and gone 0.05 s after.
        world.StepSeconds(c.lifetime - 0.05f);
        EXPECT_TRUE(shot->alive);
        world.StepSeconds(0.1f);
        EXPECT_FALSE(shot->alive);
    }
}

TEST(ProjectileHits, EnemyShotLeavesItsShooter) {
    GameplayWorld world;
    // The prototype is made without being brought to life and then queued as dead. The only live
    // EBULLET found later is therefore one fired during the steps.
    world.Make({EBULLET, "prototype", {50, 50}, {0.2f, 0.2f}}, new bulletAI(), false);
    world.factory->QueueDeadObjects();
    GameObject* enemy = world.Make({ENEMY3, "ranged", {0, -8}, {1, 1}}, new enemyRangedAI());
    world.factory->AddComponentAndRegister(enemy, CT_WEAPON, new WeaponComponent(0, WEAPON_PISTOL));
    enemy->InitializeComponents();
    world.Make({PLAYER1, "RedPlayer", {0, 8}});
    world.Make({PLAYER2, "GreenPlayer", {0, 8}});
    // After 2.2 s the ranged enemy has fired at the bears below it. The shot flies at 15, has
    // cleared the shooter by more than 1 in y, and has not hit it: no landing sound, health still
    // 20.
    world.StepSeconds(2.2f);
    GameObject* shot = nullptr;
    for (const auto& [id, object] : world.factory->Objects())
        if (object->type == EBULLET && object->alive) shot = object;
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(BodyOf(shot)->velocity.Length(), 15.0f, 1e-3f);
    EXPECT_GT(TransformOf(shot)->position.y, TransformOf(enemy)->position.y + 1.0f);
    EXPECT_EQ(world.EffectPlays("FXSnowballHitLand"), 0);
    EXPECT_EQ(HealthOf(enemy), 20);
}

// --- enemies --------------------------------------------------------------------

class HealthListener : public MsgBase {
public:
    // Records each health event's two values in the order they arrive.
    void OnHealth(PlayerHealth& event) { values.push_back({event.value1, event.value2}); }
    std::vector<std::pair<int, int>> values;
};

TEST(Enemies, EnemyAtZeroHealthTurnsIntoACoin) {
    GameplayWorld world;
    // The coin prototype is made dead and queued before the step, so every live coin found later
    // comes from a dying enemy.
    world.Make({COIN, "coin prototype", {50, 50}, {0.5f, 0.5f}}, nullptr, false);
    world.factory->QueueDeadObjects();
    world.Step();
    struct Case {
        const char* what;
        subAI* behaviour;
    };
    const Case cases[] = {{"walker", new enemyAI()}, {"zig-zag", new enemyAI2()}, {"ranged", new enemyRangedAI()}};
    // The enemies stand 6 apart (x = −6, 0, 6), so each coin search within 0.1 finds only the coin
    // of the enemy just killed.
    float x = -6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* enemy = world.Make({ENEMY1, c.what, {x, 3}, {1, 1}}, c.behaviour);
        world.Step();
        EXPECT_TRUE(enemy->alive);
        // Only the branch matching the enemy's behaviour type runs. A health of 0, or −5 for the
        // zig-zag, is enough to kill.
        if (auto* e = BehaviourOf<enemyAI>(enemy)) e->health = 0;
        if (auto* e = BehaviourOf<enemyAI2>(enemy)) e->health = -5;
        if (auto* e = BehaviourOf<enemyRangedAI>(enemy)) e->health = 0;
        const Vec2 where = TransformOf(enemy)->position;
        world.Step();
        EXPECT_FALSE(enemy->alive);
        GameObject* coin = nullptr;
        for (const auto& [id, object] : world.factory->Objects())
            if (object->type == COIN && object->alive && (TransformOf(object)->position - where).Length() < 0.1f)
                coin = object;
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->name, "NoName");
        x += 6;
    }
}

TEST(Enemies, EnemyReachingTheBaseIsGoneAndAnnouncesIt) {
    GameplayWorld world;
    HealthListener listener;
    world.messaging->Subscribe<&HealthListener::OnHealth>(EVENT_PLAYER_HEALTH, &listener);
    // The base is 19 wide at y = 10. The enemy starts 1.5 above it moving down at 1, and one step
    // brings the contact. The enemy at y = −8 never gets close.
    GameObject* base = world.Make({BASE, "base", {0, 10}, {19, 1}});
    GameObject* enemy = world.Make({ENEMY2, "enemy", {0, 8.5f}, {1, 1}, {0, 1}}, new enemyAI());
    GameObject* other = world.Make({ENEMY1, "far away", {0, -8}, {1, 1}}, new enemyAI());
    world.Step();
    EXPECT_FALSE(enemy->alive);
    EXPECT_TRUE(other->alive);
    ASSERT_EQ(listener.values.size(), 1u);
    EXPECT_EQ(listener.values[0], std::make_pair(-1, -1));
    // A second contact in the same step counts nothing more.
    GameplayWorld::Touch(enemy, base);
    EXPECT_EQ(listener.values.size(), 1u);
}

TEST(Enemies, RangedEnemyPatrolsFromItsCorner) {
    struct Case {
        Vec2 start;
        Vec2 firstHeading;
        Vec2 afterTenSeconds;
    };
    // Each corner has its own first heading, switched 10 s in (still the first at 9.9 s, changed
    // at 10.1 s). Horizontal legs run at 3 and vertical legs at 2. Away from the corners the enemy
    // keeps (1, 0).
    const Case cases[] = {
        {{16, 10}, {-3, 0}, {0, -2}},   // bottom right: left, then up
        {{-16, 10}, {0, -2}, {3, 0}},   // bottom left: up, then right
        {{-16, -10}, {3, 0}, {0, 2}},   // top left: right, then down
        {{16, -10}, {0, 2}, {-3, 0}},   // top right: down, then left
        {{3, 3}, {1, 0}, {1, 0}},       // off the corners: keeps its heading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << ", " << c.start.y);
        GameplayWorld world;
        GameObject* enemy = world.Make({ENEMY3, "ranged", c.start, {1, 1}}, new enemyRangedAI());
        EXPECT_EQ(BodyOf(enemy)->velocity, c.firstHeading);
        EXPECT_EQ(BehaviourOf<enemyRangedAI>(enemy)->health, 20);
        world.StepSeconds(9.9f);
        EXPECT_EQ(BodyOf(enemy)->velocity, c.firstHeading);
        world.StepSeconds(0.2f);
        EXPECT_EQ(BodyOf(enemy)->velocity, c.afterTenSeconds);
    }
}

TEST(Enemies, ZigZagAndWanderingEnemiesTurnOnTheirClocks) {
    GameplayWorld world;
    // The zig-zag heads straight down (0, 1) at first. From 1.5 s its x alternates +1, −1, +1 on
    // each one-second check, while y stays 1.
    GameObject* zigzag = world.Make({ENEMY1, "zigzag", {-5, -10}, {1, 1}}, new enemyAI2());
    world.StepSeconds(0.5f);
    EXPECT_EQ(BodyOf(zigzag)->velocity, Vec2(0, 1));
    world.StepSeconds(1.0f);
    EXPECT_EQ(BodyOf(zigzag)->velocity, Vec2(1, 1));
    world.StepSeconds(1.0f);
    EXPECT_EQ(BodyOf(zigzag)->velocity, Vec2(-1, 1));
    world.StepSeconds(1.0f);
    EXPECT_EQ(BodyOf(zigzag)->velocity, Vec2(1, 1));

    GameplayWorld wanderWorld;
    // The wanderer prints as it turns, so its output is captured to keep it out of the test log.
    testing::internal::CaptureStdout();
    GameObject* wanderer = wanderWorld.Make({ENEMY1, "wanderer", {5, -10}, {1, 1}}, new enemyAI3());
    std::vector<Vec2> headings;
    wanderWorld.StepSeconds(1.0f);
    // After the first second, six headings are sampled at two-second intervals.
    for (int leg = 0; leg < 6; ++leg) {
        wanderWorld.StepSeconds(2.0f);
        headings.push_back(BodyOf(wanderer)->velocity);
    }
    testing::internal::GetCapturedStdout();
    // The first turn only starts the cycle; then left, down, right, down.
    const std::vector<Vec2> expected = {{0, 1}, {-1, 0}, {0, 1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_EQ(headings, expected);
}

}  // namespace
