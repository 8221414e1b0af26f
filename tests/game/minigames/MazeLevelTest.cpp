// The hedge maze on a headless engine with its real level file: each bear
// walks by its own keys from its corner to its key and on to its exit and
// wins; the exits need the key; keys are taken only while the game runs and
// sound once per visit; player 1 is asked first; the camera shift stays
// with the maze.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GamePaused.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MazeLevel.h"
#include "graphics/Sprite.h"
#include "graphics/ViewCamera.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

MazeLevel* EnterMaze(TestWorld& world) { return testing_support::EnterLevel<MazeLevel>(world, LEVEL_MAZE); }

MazeLevel* EnterMazeAndPlay(TestWorld& world) { return testing_support::EnterAndPlay<MazeLevel>(world, LEVEL_MAZE); }

float Alpha(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->material.transparency : -1.0f;
}

Vec2& At(MazeLevel& level, int bear) { return TransformOf(level.Bear(*PlayerOfType(bear)))->position; }

bool& HasKey(MazeLevel& level, int bear) { return bear == PLAYER1 ? level.p1HasKey : level.p2HasKey; }

// One stretch of a walk: hold one direction until the bear's centre has
// reached `to` on that axis.
enum Direction { UP, DOWN, LEFT, RIGHT };
struct Leg {
    Direction direction;
    float to;
};

int KeyFor(int bear, Direction d) {
    static constexpr int kP1[] = {KeyOf('W'), KeyOf('S'), KeyOf('A'), KeyOf('D')};
    static constexpr int kP2[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    return bear == PLAYER1 ? kP1[d] : kP2[d];
}

// Walks a bear along corridor middles by holding its keys, one direction at a
// time, frame by frame. A hedge in the way shows as a leg that never ends.
void Walk(TestWorld& world, MazeLevel& level, int bear, const std::vector<Leg>& legs) {
    constexpr int kMaxFramesPerLeg = 600;  // 10 s: longer than any corridor
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg& leg = legs[i];
        const int key = KeyFor(bear, leg.direction);
        auto reached = [&] {
            const Vec2 p = At(level, bear);
            switch (leg.direction) {
                case UP: return p.y <= leg.to;
                case DOWN: return p.y >= leg.to;
                case LEFT: return p.x <= leg.to;
                case RIGHT: return p.x >= leg.to;
            }
            return true;
        };
        world.keys.Press(key);
        int frames = 0;
        while (!reached() && frames < kMaxFramesPerLeg) {
            world.Step();
            ++frames;
        }
        world.keys.Release(key);
        const Vec2 p = At(level, bear);
        ASSERT_TRUE(reached()) << "leg " << i << " stuck at (" << p.x << ", " << p.y << ")";
    }
}

// Corridor middles of the maze: the bears start in the bottom corners, each
// key lies high up on the far side, each exit is the bottom row under it.
const std::vector<Leg> kP1ToKey = {
    {RIGHT, -14.0f}, {UP, 6.5f},  {RIGHT, -2.0f}, {UP, 2.5f},   {RIGHT, 2.0f}, {DOWN, 6.5f},    {RIGHT, 18.0f},
    {UP, 2.5f},      {LEFT, 14.0f}, {UP, -1.5f},  {RIGHT, 18.0f}, {UP, -5.4f},  {RIGHT, 18.45f},
};
const std::vector<Leg> kP1ToExit = {
    {LEFT, 18.0f}, {DOWN, -1.5f}, {LEFT, 14.0f}, {DOWN, 2.5f},  {RIGHT, 18.0f},
    {DOWN, 6.5f},  {LEFT, 14.0f}, {DOWN, 10.2f}, {RIGHT, 17.0f}, {DOWN, 11.0f},
};
const std::vector<Leg> kP2ToKey = {
    {LEFT, 14.0f}, {UP, 6.5f},     {LEFT, 2.0f}, {UP, 2.5f},   {LEFT, -2.0f}, {DOWN, 6.5f},     {LEFT, -18.0f},
    {UP, 2.5f},    {RIGHT, -14.0f}, {UP, -1.5f}, {LEFT, -18.0f}, {UP, -6.6f},  {RIGHT, -15.15f},
};
const std::vector<Leg> kP2ToExit = {
    {LEFT, -18.0f}, {DOWN, -1.5f}, {RIGHT, -14.0f}, {DOWN, 2.5f},
    {LEFT, -18.0f}, {DOWN, 6.5f},  {RIGHT, -14.0f}, {DOWN, 11.0f},
};

TEST(MazeLevel, EachBearWalksToItsKeyAndOnToItsExitAndWins) {
    struct Case {
        int bear;
        const std::vector<Leg>* toKey;
        const std::vector<Leg>* toExit;
    };
    const Case cases[] = {{PLAYER1, &kP1ToKey, &kP1ToExit}, {PLAYER2, &kP2ToKey, &kP2ToExit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bear == PLAYER1 ? "player 1" : "player 2");
        TestWorld world;
        MazeLevel* level = EnterMazeAndPlay(world);
        ASSERT_NE(level, nullptr);
        ASSERT_FALSE(GamePaused());
        GameObject* pickup = c.bear == PLAYER1 ? level->p1KeyPickup : level->p2KeyPickup;
        GameObject* icon = c.bear == PLAYER1 ? level->p1KeyIcon : level->p2KeyIcon;
        ASSERT_TRUE(pickup && pickup->alive);
        EXPECT_EQ(Alpha(icon), 0.0f);

        Walk(world, *level, c.bear, *c.toKey);
        if (HasFatalFailure()) continue;
        EXPECT_TRUE(HasKey(*level, c.bear));
        EXPECT_FALSE(HasKey(*level, MinigameLevel::OtherBear(c.bear)));
        EXPECT_FALSE(pickup->alive);
        EXPECT_EQ(Alpha(icon), 1.0f);
        EXPECT_EQ(world.EffectPlays("FXKeyCollect"), 1);

        Walk(world, *level, c.bear, *c.toExit);
        if (HasFatalFailure()) continue;
        EXPECT_TRUE(HasKey(*level, c.bear)) << "a collected key is kept";
        EXPECT_EQ(level->roundWinner, c.bear);
        EXPECT_EQ(world.EffectPlays("FXKeyCollect"), 1);
        testing_support::ExpectRoundEndFor(world, c.bear);
    }
}

TEST(MazeLevel, OnlyABearWithItsKeyInItsOwnExitWins) {
    struct Case {
        const char* what;
        Vec2 p1;
        bool p1Key;
        Vec2 p2;
        bool p2Key;
        int winner;
    };
    const Vec2 p1Spawn{-17.538f, 10.191f};
    const Vec2 p2Spawn{17.252f, 10.191f};
    const Case cases[] = {
        {"player 1 in its exit without its key", {17.0f, 11.2f}, false, p2Spawn, false, kNoWinner},
        {"player 1 in its exit with its key", {17.0f, 11.2f}, true, p2Spawn, false, PLAYER1},
        {"player 1 just above its exit", {17.0f, 10.9f}, true, p2Spawn, false, kNoWinner},
        {"player 1 on the bottom row outside its exit", {-14.0f, 11.2f}, true, p2Spawn, false, kNoWinner},
        {"player 2 in its exit without its key", p1Spawn, false, {-14.0f, 11.2f}, false, kNoWinner},
        {"player 2 in its exit with its key", p1Spawn, false, {-14.0f, 11.2f}, true, PLAYER2},
        {"player 2 at the far left of the row", p1Spawn, false, {-18.4f, 11.2f}, true, PLAYER2},
        {"player 2 in front of player 1's exit", p1Spawn, false, {16.4f, 11.2f}, true, PLAYER2},
        {"player 2 past the end of its exit", p1Spawn, false, {17.3f, 11.2f}, true, kNoWinner},
        {"both in their exits with their keys", {17.0f, 11.2f}, true, {-14.0f, 11.2f}, true, PLAYER1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        MazeLevel* level = EnterMazeAndPlay(world);
        ASSERT_NE(level, nullptr);
        level->p1HasKey = c.p1Key;
        level->p2HasKey = c.p2Key;
        At(*level, PLAYER1) = c.p1;
        At(*level, PLAYER2) = c.p2;
        world.Step();
        EXPECT_EQ(level->roundWinner, c.winner);
        world.StepSeconds(3.0f);
        if (c.winner == kNoWinner) {
            EXPECT_EQ(level->roundWinner, kNoWinner);
            EXPECT_FALSE(world.logic->roundEnd.active);
        } else {
            EXPECT_TRUE(world.logic->roundEnd.active);
            EXPECT_EQ(world.logic->roundEnd.winner, c.winner);
        }
    }
}

// The middles of the two key areas.
constexpr Vec2 kOnP1Key{18.4596f, -5.41475f};
constexpr Vec2 kOnP2Key{-15.14435f, -6.60225f};

TEST(MazeLevel, KeysAreTakenInTheFirstFrameOfPlayAndSoundOncePerVisit) {
    TestWorld world;
    MazeLevel* level = EnterMaze(world);
    ASSERT_NE(level, nullptr);
    world.Step();
    // Both bears stand on their keys through the tutorial and the start words.
    At(*level, PLAYER1) = kOnP1Key;
    At(*level, PLAYER2) = kOnP2Key;
    int frames = 0;
    while (level->readyTime >= 0.0f && frames < 900) {
        ASSERT_TRUE(GamePaused());
        ASSERT_FALSE(level->p1HasKey || level->p2HasKey) << "frame " << frames;
        world.Step();
        ++frames;
    }
    ASSERT_LT(level->readyTime, 0.0f) << "the start words ended";
    EXPECT_GT(frames, 500) << "the tutorial and start words took their time";
    // That last frame was the first of play, and it took both keys.
    EXPECT_FALSE(GamePaused());
    EXPECT_TRUE(level->p1HasKey);
    EXPECT_TRUE(level->p2HasKey);
    EXPECT_FALSE(level->p1KeyPickup->alive);
    EXPECT_FALSE(level->p2KeyPickup->alive);
    EXPECT_EQ(world.EffectPlays("FXKeyCollect"), 2);

    // Staying on the spot, leaving and coming back: no more sounds.
    world.StepSeconds(1.0f);
    At(*level, PLAYER1) = {18.0f, -1.5f};
    world.Step(5);
    At(*level, PLAYER1) = kOnP1Key;
    world.Step(5);
    EXPECT_EQ(world.EffectPlays("FXKeyCollect"), 2);
    EXPECT_TRUE(level->p1HasKey);

    // The next visit starts without keys; the pause menu holds the key back.
    level = EnterMazeAndPlay(world);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->p1HasKey || level->p2HasKey);
    EXPECT_EQ(Alpha(level->p1KeyIcon), 0.0f);
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(GamePaused());
    At(*level, PLAYER1) = kOnP1Key;
    world.StepSeconds(1.0f);
    EXPECT_FALSE(level->p1HasKey);
    EXPECT_TRUE(level->p1KeyPickup->alive);
    world.Tap(VK_ESCAPE);
    EXPECT_TRUE(level->p1HasKey);
    EXPECT_EQ(world.EffectPlays("FXKeyCollect"), 3) << "a new visit sounds again";
}

TEST(MazeLevel, TheCameraShiftStaysWithTheMaze) {
    TestWorld world;
    const Vec3 rest{0.0f, 0.0f, 0.0f};
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_NE(EnterMaze(world), nullptr);
        EXPECT_EQ(world.graphics->camera.position, MazeLevel::kCameraShift) << "visit " << visit;
    }
    world.logic->ChangeLevel(LEVEL_BALL);
    world.Step();
    EXPECT_EQ(world.graphics->camera.position, rest);

    // Leaving while the camera shakes: the shake does not bring the shift back.
    ASSERT_NE(EnterMaze(world), nullptr);
    world.graphics->camera.Shake(0.5f, 0.3f);
    world.Step();
    world.logic->ChangeLevel(LEVEL_BALL);
    world.StepSeconds(1.0f);
    EXPECT_EQ(world.graphics->camera.position, rest);
}

}  // namespace

namespace {

// At 16:9 the whole maze is in view, and the score plate with its digits
// lies on the top hedge row, over no corridor.
TEST(MazeLevel, TheWholeMazeShowsAndTheScorePlateCoversNoCorridor) {
    TestWorld world;
    MazeLevel* level = EnterMaze(world);
    ASSERT_NE(level, nullptr);
    const Vec3 camera = world.graphics->camera.position;
    const Vec2 half = ViewCamera::VisibleHalfSize(world.graphics->GetViewport(), camera.z);
    ASSERT_NEAR(half.x / half.y, 16.0f / 9.0f, 0.01f);

    float mazeTop = 1e9f;
    float topRowBottom = -1e9f;
    GameObject* plate = nullptr;
    for (GameObject* object : level->objects) {
        if (!object) continue;
        const Transform* t = object->Get<Transform>(CT_TRANSFORM);
        if (object->name == "roundScorePlate") plate = object;
        if (object->type != TREE || !t) continue;
        SCOPED_TRACE(object->name);
        EXPECT_GE(t->position.x - t->scale.x, camera.x - half.x);
        EXPECT_LE(t->position.x + t->scale.x, camera.x + half.x);
        EXPECT_GE(t->position.y - t->scale.y, camera.y - half.y);
        EXPECT_LE(t->position.y + t->scale.y, camera.y + half.y);
        mazeTop = std::min(mazeTop, t->position.y - t->scale.y);
    }
    // The bottom edge of the top row: the hedges that start at the very top.
    for (GameObject* object : level->objects) {
        const Transform* t = object ? object->Get<Transform>(CT_TRANSFORM) : nullptr;
        if (object && object->type == TREE && t && t->position.y - t->scale.y <= mazeTop + 0.01f &&
            t->scale.x > t->scale.y)
            topRowBottom = std::max(topRowBottom, t->position.y + t->scale.y);
    }
    ASSERT_NE(plate, nullptr);
    for (GameObject* hud : {plate, level->scoreP1, level->scoreP2}) {
        ASSERT_NE(hud, nullptr);
        const Transform* t = hud->Get<Transform>(CT_TRANSFORM);
        SCOPED_TRACE(hud->name);
        EXPECT_LE(t->position.y + t->scale.y, topRowBottom + 0.01f) << "reaches into the top corridor";
        EXPECT_GE(t->position.y - t->scale.y, camera.y - half.y) << "cut off at the top";
    }
}

}  // namespace
