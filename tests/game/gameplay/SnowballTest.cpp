// The snowballs of the snowball minigames and the short-lived weapon shots:
// how long each lives and what ends it early.
#include <gtest/gtest.h>

#include "game/flow/LevelIds.h"
#include "game/gameplay/TimedProjectileAI.h"
#include "objects/Vocabulary.h"
#include "game/gameplay/GameplayWorld.h"

using namespace gameplay_test;

namespace {

// Stepping 11.9 s and then 0.2 s more puts the two checks 0.1 s either side of the twelve-second
// melt, so the snowball must still be alive just before it and gone just after.
TEST(Snowball, MeltsAfterTwelveSeconds) {
    GameplayWorld world(LEVEL_MINI1);
    GameObject* snowball = world.Make({OTHERS, "Snowball", {-19, 1}, {0.5f, 0.5f}, {2, 0}}, new snowballAI());
    world.StepSeconds(11.9f);
    EXPECT_TRUE(snowball->alive);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(snowball->alive);
}

TEST(Snowball, TreeStopsItAndNothingElseDoes) {
    GameplayWorld world(LEVEL_MINI1);
    GameObject* snowball = world.Make({OTHERS, "Snowball", {}, {0.5f, 0.5f}}, new snowballAI());
    // Touching each of these five types in turn must leave the snowball alive; only the TREE
    // touched afterwards ends it, so a type added to the set that stops it would fail the first
    // check.
    for (int type : {PLAYER1, PLAYER2, WALL, OTHERS, COIN}) {
        GameObject* other = world.Make({type, "other", {5, 5}});
        GameplayWorld::Touch(snowball, other);
    }
    EXPECT_TRUE(snowball->alive);
    GameplayWorld::Touch(snowball, world.Make({TREE, "tree", {5, 5}}));
    EXPECT_FALSE(snowball->alive);
}

TEST(Snowball, ShortLivedShotsExpireAfterTheirTime) {
    struct Case {
        const char* what;
        subAI* behaviour;
        float lifetime;
    };
    const Case cases[] = {
        {"shotgun", new ShotgunAI(), 0.3f},
        {"sniper", new SniperAI(), 0.6f},
        {"rocket", new RocketAI(), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayWorld world;
        GameObject* shot = world.Make({P1BULLET, c.what}, c.behaviour);
        // Each shot is checked 0.05 s before and 0.05 s after its own lifetime, e.g. the shotgun
        // at 0.25 s and 0.35 s.
        world.StepSeconds(c.lifetime - 0.05f);
        EXPECT_TRUE(shot->alive);
        world.StepSeconds(0.1f);
        EXPECT_FALSE(shot->alive);
    }
}

}  // namespace
