// The player manager on a headless engine: creating the bears, movement with
// the field bounds and on the grid, speeds and their recovery, the answers to
// PlayerHit per minigame, markers, shadows and score text.
#include <gtest/gtest.h>

#include <string>

#include "effects/Emitter.h"
#include "effects/TweenEffects.h"
#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/LevelIds.h"
#include "graphics/Graphics.h"
#include "support/TestWorld.h"
#include "BearTestLevel.h"

using namespace TovaskEngine;
using namespace bear_tests;
using testing_support::TestWorld;

namespace {

// Scans every object the factory holds and returns the first whose name matches, or nullptr when
// none does; with several objects of one name, which one comes back follows the factory's
// iteration order.
GameObject* FindObject(TestWorld& world, const std::string& name) {
    for (const auto& [id, object] : world.factory->Objects())
        if (object->name == name) return object;
    return nullptr;
}

// A name with no emitter on the bear counts as off, so a misspelt name reads as "off" instead of
// failing the lookup.
bool EmitterOn(GameObject* bear, const char* name) {
    Emitter* emitter = bear->Get<EmitterComp>(CT_EMITTER)->FindEmitter(name);
    return emitter && emitter->active;
}

// True when any blink tween in the world targets this object; a finished blink counts only while
// the tween list still holds it.
bool IsBlinking(TestWorld& world, GameObject* object) {
    for (const auto& blink : world.tweens->Blinks())
        if (blink->object == object) return true;
    return false;
}

}  // namespace

// The skins are read while the level is entered, so the choice is reset straight after, which
// keeps the pandas and polar bears out of later tests in the same process.
TEST(PlayerManager, CreatePlayersBuildsBothBearsInThePickedSkins) {
    TestWorld world;
    characterChoice().p1Character = "bear_panda";
    characterChoice().p2Character = "bear_polar";
    BearTestLevel* level = new BearTestLevel(LEVEL_MINI1);
    level->p1Spawn = {-17.0f, -9.0f};
    level->p2Spawn = {-15.0f, -9.0f};
    Enter(world, level);
    characterChoice().Reset();

    // One row per bear: index 0 is the red player 1, whose shove spark points right; index 1 is
    // the green player 2, whose spark points left.
    const struct {
        int index;
        const char* name;
        int type;
        const char* skin;
        const char* shoveSpark;
    } rows[] = {{0, "RedPlayer", PLAYER1, "bear_panda", "spark_explode_right"},
                {1, "GreenPlayer", PLAYER2, "bear_polar", "spark_explode_left"}};
    for (const auto& row : rows) {
        GameObject* bear = Bear(row.index);
        ASSERT_NE(bear, nullptr);
        EXPECT_EQ(bear->name, row.name);
        EXPECT_EQ(bear->type, row.type);
        EXPECT_TRUE(bear->alive);
        EXPECT_EQ(SpriteOf(bear)->name, row.name);
        EXPECT_EQ(SpriteOf(bear)->texture, row.skin);
        EXPECT_FLOAT_EQ(SpriteOf(bear)->depth, 1.2f);
        EXPECT_EQ(BehaviourOfBear(row.index).player, PlayerAt(row.index));
        EXPECT_EQ(TransformOf(bear)->scale, Vec2(0.5f, 0.5f));
        EXPECT_EQ(Manager().bears[row.index].respawnPoint, TransformOf(bear)->position);
        EXPECT_FLOAT_EQ(Manager().bears[row.index].speed, 5.0f);
        // The footprint trail runs from creation. The shove and checkpoint sparks stay off until a
        // shove or a checkpoint turns them on.
        EXPECT_TRUE(EmitterOn(bear, row.index == 0 ? "FootPrint_red" : "FootPrint_yellow"));
        EXPECT_FALSE(EmitterOn(bear, row.shoveSpark));
        EXPECT_FALSE(EmitterOn(bear, "crown_spark_explode"));
    }
    // The spawn points set on the level before entering come through unchanged as the bears'
    // starting positions.
    EXPECT_EQ(Place(0).position, Vec2(-17.0f, -9.0f));
    EXPECT_EQ(Place(1).position, Vec2(-15.0f, -9.0f));

    // A second call builds nothing and hands back no manager: the one that
    // exists has its owner already.
    const std::size_t objects = world.factory->Objects().size();
    const Transform spawn(0.0f, 0.0f, 0.5f, 0.5f, 0.0f);
    EXPECT_EQ(CreatePlayers(spawn, spawn, "FootPrint_red", "FootPrint_yellow"), nullptr);
    EXPECT_EQ(PlayerManager::Instance(), &Manager());
    // An unchanged object count shows the refused call built neither bears nor markers.
    EXPECT_EQ(world.factory->Objects().size(), objects);
}

TEST(PlayerManager, MarkersAndShadowsFollowTheirBears) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI3));
    // Each bear gets a marker and a ring shadow. All four are BACKGROUND objects and are alive
    // from the start.
    for (const char* name : {"P1Indicator", "P2Indicator", "P1Shadow", "P2Shadow"}) {
        GameObject* object = FindObject(world, name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->type, BACKGROUND);
        EXPECT_TRUE(object->alive);
    }
    EXPECT_EQ(SpriteOf(FindObject(world, "P1Indicator"))->texture, "Player1Indicate");
    EXPECT_EQ(SpriteOf(FindObject(world, "P1Shadow"))->texture, "PlayerRing1");
    EXPECT_EQ(SpriteOf(FindObject(world, "P2Shadow"))->texture, "PlayerRing2");

    // S moves player 1 towards larger y. After half a second at speed 5 the bear can be up to 2.5
    // further down, well past the 1.0 the check asks for.
    world.keys.Press(KeyOf('S'));
    world.StepSeconds(0.5f);
    const Vec2 bear = Place(0).position;
    EXPECT_GT(bear.y, 1.0f);
    const Vec2 marker = TransformOf(FindObject(world, "P1Indicator"))->position;
    const Vec2 shadow = TransformOf(FindObject(world, "P1Shadow"))->position;
    // Each is placed in the frame's level update, before physics moves the bear
    // on in the next frame: allow one frame's movement.
    EXPECT_NEAR(marker.x, bear.x + 0.14f, 1e-5f);
    EXPECT_NEAR(marker.y, bear.y - 1.17f, 0.1f);
    EXPECT_NEAR(shadow.x, bear.x, 1e-5f);
    EXPECT_NEAR(shadow.y, bear.y + 0.4f, 0.1f);
    // Player 2's marker sits mirrored, 0.14 to the left of its bear instead of to the right.
    EXPECT_NEAR(TransformOf(FindObject(world, "P2Indicator"))->position.x, Place(1).position.x - 0.14f, 1e-5f);
}

TEST(PlayerManager, ASecondManagerIsRefusedButTheFirstStaysInCharge) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    PlayerManager* first = &Manager();
    // The refusal is only printed, so stdout is captured to read the message.
    testing::internal::CaptureStdout();
    auto* second = new PlayerManager(Bear(0), Bear(1));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("PLAYERMANAGER already initialized"), std::string::npos);
    EXPECT_EQ(PlayerManager::Instance(), first);
    EXPECT_NE(second->bears[0].marker, nullptr);  // it still builds its own markers
    // Deleting the refused manager leaves the instance pointer on the first one. Freeing a second
    // manager must not unseat the manager that owns the bears.
    delete second;
    EXPECT_EQ(PlayerManager::Instance(), first);
}

// Each case starts a bear at or just inside an edge (x = ±19, y = ±11.5). A key pointing out of
// the field does nothing there. A key pointing back in, or any key at 18.99, gives the full speed
// of 5.
TEST(PlayerManager, BearsMoveOnlyWhileStrictlyInsideTheField) {
    const struct {
        Vec2 at;
        int key;
        Vec2 velocity;
    } cases[] = {
        {{19.0f, 0.0f}, KeyOf('D'), {0.0f, 0.0f}},    {{18.99f, 0.0f}, KeyOf('D'), {5.0f, 0.0f}},
        {{-19.0f, 0.0f}, KeyOf('A'), {0.0f, 0.0f}},   {{-18.99f, 0.0f}, KeyOf('A'), {-5.0f, 0.0f}},
        {{0.0f, 11.5f}, KeyOf('S'), {0.0f, 0.0f}},    {{0.0f, -11.5f}, KeyOf('W'), {0.0f, 0.0f}},
        {{19.0f, 0.0f}, KeyOf('A'), {-5.0f, 0.0f}},   {{0.0f, 11.5f}, KeyOf('W'), {0.0f, -5.0f}},
    };
    for (const auto& c : cases) {
        // Every case gets a fresh world, so no position or key from an earlier case carries over.
        TestWorld world;
        Enter(world, new BearTestLevel(LEVEL_MAZE));
        Place(0).position = c.at;
        world.keys.Press(c.key);
        world.Step();
        EXPECT_EQ(BodyOfBear(0).velocity, c.velocity) << "at " << c.at.x << ", " << c.at.y;
    }
}

// The arrow keys steer player 2. Left and right together cancel to 0 on x, and up alone gives -5
// on y. Player 1, with no keys held, stays still.
TEST(PlayerManager, BothKeysOfAnAxisCancelAndDiagonalsAddUp) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    world.keys.Press(VK_LEFT);
    world.keys.Press(VK_RIGHT);
    world.keys.Press(VK_UP);
    world.Step();
    EXPECT_EQ(BodyOfBear(1).velocity, Vec2(0.0f, -5.0f));
    EXPECT_EQ(BodyOfBear(0).velocity, Vec2(0.0f, 0.0f));
}

// In the coin run the W key is dropped and only the sideways part remains: D gives +5 for player 1
// and the left arrow gives -5 for player 2.
TEST(PlayerManager, InTheCoinRunBearsOnlyMoveSideways) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI8));
    world.keys.Press(KeyOf('W'));
    world.keys.Press(KeyOf('D'));
    world.keys.Press(VK_LEFT);
    world.Step();
    EXPECT_EQ(BodyOfBear(0).velocity, Vec2(5.0f, 0.0f));
    EXPECT_EQ(BodyOfBear(1).velocity, Vec2(-5.0f, 0.0f));
}

// Grid occupants are 1 or 2 for the players and 0 for a free cell. When player 1's W from the
// top-row cell 1 is refused, player 2's left step from cell 7 to cell 6 is skipped in that same
// frame as well. Without the refused move, player 2 reaches cell 6 and is placed on its position.
TEST(PlayerManager, OnTheGridARefusedMoveEndsTheFrameForBothPlayers) {
    for (bool player1Blunders : {false, true}) {
        SCOPED_TRACE(player1Blunders ? "player 1 presses W in the top row" : "player 1 presses nothing");
        TestWorld world;
        GridTestLevel& level = Enter(world, new GridTestLevel());
        level.cells[1].occupant = 1;
        level.cells[7].occupant = 2;
        if (player1Blunders) world.keys.Press(KeyOf('W'));
        world.keys.Press(VK_LEFT);
        world.Step();
        EXPECT_EQ(level.cells[1].occupant, 1);
        EXPECT_EQ(level.cells[7].occupant, player1Blunders ? 2 : 0);
        EXPECT_EQ(level.cells[6].occupant, player1Blunders ? 0 : 2);
        if (!player1Blunders) {
            EXPECT_EQ(Place(1).position, level.cells[6].position);
        }
    }
}

// On this grid a step down adds three to the index, from 4 to 7. From 7 a further step would leave
// the grid, so it is refused. A step right into cell 5 is refused while player 2 holds it.
TEST(PlayerManager, GridMovesStepIntoFreeCellsOnly) {
    TestWorld world;
    GridTestLevel& level = Enter(world, new GridTestLevel());
    level.cells[4].occupant = 1;
    level.cells[5].occupant = 2;
    world.Tap(KeyOf('D'));  // into player 2's cell: refused
    EXPECT_EQ(level.cells[4].occupant, 1);
    EXPECT_EQ(level.cells[5].occupant, 2);
    world.Tap(KeyOf('S'));
    EXPECT_EQ(level.cells[4].occupant, 0);
    EXPECT_EQ(level.cells[7].occupant, 1);
    EXPECT_EQ(Place(0).position, level.cells[7].position);
    world.Tap(KeyOf('S'));  // off the bottom edge: refused
    EXPECT_EQ(level.cells[7].occupant, 1);
}

// Each round forces the speed down to 1 and lands an enemy hit. One step later the ball game has
// reset both the speed and the sideways velocity to 7.5. Five rounds show the reset happens every
// frame, not just once.
TEST(PlayerManager, TheBallGameKeepsBothBearsAtSevenAndAHalf) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_BALL));
    world.keys.Press(KeyOf('D'));
    for (int i = 0; i < 5; ++i) {
        Manager().bears[0].speed = 1.0f;
        GameObject* enemy = MakeThing(ENEMY1, {0.0f, 9.0f});
        Touch(Bear(0), enemy);
        world.Step();
        EXPECT_FLOAT_EQ(Manager().bears[0].speed, 7.5f);
        EXPECT_FLOAT_EQ(BodyOfBear(0).velocity.x, 7.5f);
    }
}

// The step before the keys and the hit lets the 5.5 take hold as the bear's current speed. That
// 5.5, not the default 5, is what the recovery later returns to.
TEST(PlayerManager, SlowdownsAndStunsWearOffToTheLevelsSpeed) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    Manager().bears[0].speed = 5.5f;  // as a minigame sets up its own speed
    world.Step();
    world.keys.Press(KeyOf('D'));

    // An ENEMY2 contact slows the bear to 2.5. At 1.9 s the bear is still slow. By 2.1 s it is
    // back at 5.5, so the slowdown ends somewhere between the two.
    Touch(Bear(0), MakeThing(ENEMY2, {0.0f, 9.0f}));
    world.Step();
    EXPECT_FLOAT_EQ(BodyOfBear(0).velocity.x, 2.5f);
    world.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(BodyOfBear(0).velocity.x, 2.5f);
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Manager().bears[0].speed, 5.5f);
    EXPECT_FLOAT_EQ(BodyOfBear(0).velocity.x, 5.5f);

    // A stun (as an enemy shot gives) holds the bear still and visible.
    Manager().bears[0].stunTimer = 1.0f;
    Manager().bears[0].speed = 0.0f;
    world.StepSeconds(0.5f);
    EXPECT_EQ(BodyOfBear(0).velocity, Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(SpriteOf(Bear(0))->material.transparency, 1.0f);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(BodyOfBear(0).velocity.x, 5.5f);
}

TEST(PlayerManager, ASnowObstacleMakesTheNextFrameASlide) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    world.keys.Press(KeyOf('S'));
    world.Step();
    EXPECT_EQ(BodyOfBear(0).velocity, Vec2(0.0f, 5.0f));
    // The contact is applied directly and S is let go before the next step. That step therefore
    // shows the slide and not the key.
    Touch(Bear(0), MakeThing(SNOWOBSTACLE, {0.0f, 9.0f}));
    world.keys.Release(KeyOf('S'));
    world.Step();  // the slide frame: the velocity is kept, the slide accelerates it
    EXPECT_EQ(BodyOfBear(0).velocity, Vec2(0.0f, 5.0f));
    EXPECT_EQ(BodyOfBear(0).acceleration, Vec2(0.0f, 10.0f));
    world.Step();  // back to normal: no key, no movement
    EXPECT_EQ(BodyOfBear(0).velocity, Vec2(0.0f, 0.0f));
    EXPECT_EQ(BodyOfBear(0).acceleration, Vec2(0.0f, 0.0f));
}

// The checkpoint's position (3, 4) becomes player 2's respawn point. Its crown spark is still on
// at 0.3 s and off by 0.5 s.
TEST(PlayerManager, ACheckpointMovesTheRespawnPointAndSparklesBriefly) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI1));
    Touch(Bear(1), MakeThing(CHECKPOINT, {3.0f, 4.0f}));
    EXPECT_EQ(Manager().bears[1].respawnPoint, Vec2(3.0f, 4.0f));
    EXPECT_TRUE(EmitterOn(Bear(1), "crown_spark_explode"));
    world.StepSeconds(0.3f);
    EXPECT_TRUE(EmitterOn(Bear(1), "crown_spark_explode"));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(EmitterOn(Bear(1), "crown_spark_explode"));

    // A snowball now sends the bear to the checkpoint.
    Place(1).position = {8.0f, 8.0f};
    Touch(Bear(1), MakeThing(OTHERS, {8.0f, 8.0f}));
    EXPECT_EQ(Place(1).position, Vec2(3.0f, 4.0f));
}

// Each case names the spot a snowball hit sends the bear to in a minigame, and whether the bear
// blinks. In MINI1 that spot is the bear's own spawn at (∓5, 0). In MINI2, MINI3 and MINI4 the
// spots are fixed.
TEST(PlayerManager, SnowballHitsPerMinigame) {
    const struct {
        int level;
        int player;
        Vec2 sentTo;
        bool blinks;
    } cases[] = {
        {LEVEL_MINI1, 0, {-5.0f, 0.0f}, true},  {LEVEL_MINI1, 1, {5.0f, 0.0f}, true},
        {LEVEL_MINI2, 0, {-17.0f, -7.0f}, false}, {LEVEL_MINI2, 1, {-17.0f, -9.0f}, false},
        {LEVEL_MINI3, 0, {-18.0f, 0.0f}, true}, {LEVEL_MINI3, 1, {18.0f, 0.0f}, true},
        {LEVEL_MINI4, 0, {-17.0f, 1.0f}, false}, {LEVEL_MINI4, 1, {17.0f, 1.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", player " << c.player + 1);
        TestWorld world;
        Enter(world, new BearTestLevel(c.level));
        Place(c.player).position = {1.0f, 2.0f};
        Touch(Bear(c.player), MakeThing(OTHERS, {1.0f, 2.0f}));
        EXPECT_EQ(Place(c.player).position, c.sentTo);
        EXPECT_EQ(IsBlinking(world, Bear(c.player)), c.blinks);
        // The bear that was not hit stays on its default spawn: (5, 0) for player 2 and (-5, 0)
        // for player 1.
        EXPECT_EQ(Place(1 - c.player).position, c.player == 0 ? Vec2(5.0f, 0.0f) : Vec2(-5.0f, 0.0f));
    }
}

// After a respawn, the test clears the flag and moves the bear off the origin. A hit 2.9 s later
// is ignored and the position is kept. One at 3.1 s counts again, so the cooldown ends between the
// two.
TEST(PlayerManager, AVolleyHitCostsARespawnOnlyOncePerCooldown) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI4));
    Touch(Bear(0), MakeThing(OTHERS, {0.0f, 0.0f}));
    EXPECT_TRUE(Manager().bears[0].respawned);
    Manager().bears[0].respawned = false;
    Place(0).position = {2.0f, 2.0f};
    world.StepSeconds(2.9f);
    Touch(Bear(0), MakeThing(OTHERS, {0.0f, 0.0f}));
    EXPECT_FALSE(Manager().bears[0].respawned);
    EXPECT_EQ(Place(0).position, Vec2(2.0f, 2.0f));
    world.StepSeconds(0.2f);
    Touch(Bear(0), MakeThing(OTHERS, {0.0f, 0.0f}));
    EXPECT_TRUE(Manager().bears[0].respawned);
}

// Player 1 is hit in cell 4, which is freed, and lands in cell 2 on that cell's position. Player 2
// is hit in cell 0, which is freed, and lands in cell 8.
TEST(PlayerManager, AGridHitSendsTheBearToItsCornerOrTheOtherTopCorner) {
    TestWorld world;
    GridTestLevel& level = Enter(world, new GridTestLevel());
    level.cells[0].occupant = 2;
    level.cells[4].occupant = 1;
    Touch(Bear(0), MakeThing(OTHERS, {0.0f, 0.0f}));
    EXPECT_EQ(level.cells[4].occupant, 0);
    EXPECT_EQ(level.cells[2].occupant, 1);
    EXPECT_EQ(Place(0).position, level.cells[2].position);
    EXPECT_TRUE(Manager().bears[0].respawned);

    Touch(Bear(1), MakeThing(OTHERS, {0.0f, 0.0f}));
    EXPECT_EQ(level.cells[0].occupant, 0);
    EXPECT_EQ(level.cells[8].occupant, 2);
}

// In the coin run a hit costs one point (3 to 2), removes the snowball, and starts a 1 s stun with
// a blink.
TEST(PlayerManager, InTheCoinRunASnowballStunsAndCostsAPoint) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI8));
    BehaviourOfBear(1).score = 3;
    GameObject* snowball = MakeThing(OTHERS, {5.0f, 0.0f});
    Touch(Bear(1), snowball);
    EXPECT_EQ(BehaviourOfBear(1).score, 2);
    EXPECT_FALSE(snowball->alive);
    EXPECT_FLOAT_EQ(Manager().bears[1].stunTimer, 1.0f);
    EXPECT_TRUE(IsBlinking(world, Bear(1)));
    EXPECT_EQ(Place(1).position, Vec2(5.0f, 0.0f));  // no respawn in the coin run
}

TEST(PlayerManager, TheScoresAreDrawnAsTextInTheBallGameAndTheCoinRun) {
    const struct {
        int level;
        float heightShare;
    } cases[] = {{LEVEL_BALL, 0.05f}, {LEVEL_MINI8, 0.055f}};
    for (const auto& c : cases) {
        TestWorld world;
        Enter(world, new BearTestLevel(c.level));
        BehaviourOfBear(0).score = 4;
        BehaviourOfBear(1).score = 12;
        world.Step();
        const auto& texts = world.graphics->TextQueue();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2].text, "4");
        EXPECT_EQ(texts[texts.size() - 1].text, "12");
        EXPECT_FLOAT_EQ(texts.back().position.x, 0.94f * 1280.0f);
        EXPECT_FLOAT_EQ(texts.back().position.y, c.heightShare * 720.0f);
    }
}

// Player 1 holds the keys 2 and 3 and player 2 holds numpad 3. A throw is taken only on the frame
// its key is let go. Of player 1's two keys, released in the same frame, only the vertical throw
// is taken.
TEST(PlayerManager, TheVolleyGameTakesOneThrowPerPlayerWhenItsKeyIsLetGo) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI4));
    const int keys[] = {KeyOf('2'), KeyOf('3'), VK_NUMPAD3};
    for (int key : keys) world.keys.Press(key);
    world.Step();
    EXPECT_FALSE(Manager().bears[0].verticalChosen);  // pressing is not enough
    for (int key : keys) world.keys.Release(key);
    world.Step();
    EXPECT_FALSE(Manager().bears[0].horizontalChosen);
    EXPECT_TRUE(Manager().bears[0].verticalChosen);
    EXPECT_FALSE(Manager().bears[0].diagonalChosen);  // the first released throw wins the frame
    EXPECT_TRUE(Manager().bears[1].diagonalChosen);
    EXPECT_FALSE(Manager().bears[1].verticalChosen);
}

// The bears start 3 apart on one row, and each round is press D, step, touch, release, step. Every
// touch made while D is held adds one to pushCount. After two touches the shove spark turns on.
TEST(PlayerManager, TwoShovesInTheCoinRunPushTheOtherBearAwayForAWhile) {
    TestWorld world;
    BearTestLevel* level = new BearTestLevel(LEVEL_MINI8);
    level->p1Spawn = {0.0f, 5.0f};
    level->p2Spawn = {3.0f, 5.0f};
    Enter(world, level);
    BearState& p1 = Manager().bears[0];

    for (int shove = 1; shove <= 2; ++shove) {
        world.keys.Press(KeyOf('D'));
        world.Step();
        Touch(Bear(0), Bear(1));
        EXPECT_EQ(p1.pushCount, shove);
        EXPECT_TRUE(p1.pushActive);
        EXPECT_TRUE(p1.blocked);  // leaning on the other bear: D does not move it
        world.keys.Release(KeyOf('D'));
        world.Step();
    }
    EXPECT_TRUE(EmitterOn(Bear(0), "spark_explode_right"));

    // The shoved bear is carried off to the right and cannot walk back left.
    world.keys.Press(VK_LEFT);
    const float before = Place(1).position.x;
    world.StepSeconds(1.0f);
    EXPECT_GT(Place(1).position.x, before + 4.0f);
    EXPECT_NEAR(Place(0).position.x, 0.0f, 1e-4f);

    // The shove times out after ten seconds' worth of the shover's contacts.
    p1.pushTimer = 9.99f;
    world.Step(2);
    EXPECT_FALSE(p1.pushActive);
    EXPECT_EQ(p1.pushCount, 0);
    EXPECT_FALSE(EmitterOn(Bear(0), "spark_explode_right"));
    const float released = Place(1).position.x;
    // Once freed, player 2 walking left at speed 5 covers about 2.5 in half a second, more than
    // the 2 the check asks for.
    world.StepSeconds(0.5f);
    EXPECT_LT(Place(1).position.x, released - 2.0f);
}
