// The bear behaviour on a headless engine: walk animation rows and trails,
// contacts by type (tree, wall, coin, crown), score changes and pop-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "effects/Emitter.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "physics/Shape.h"
#include "support/TestWorld.h"
#include "BearTestLevel.h"

using namespace TovaskEngine;
using namespace bear_tests;
using testing_support::TestWorld;

namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;

float TrailRotation(int index) {
    auto* emitters = Bear(index)->Get<EmitterComp>(CT_EMITTER);
    Emitter* trail = emitters ? emitters->FindEmitter(emitters->templateName) : nullptr;
    return trail ? trail->rotation : NAN;
}

struct WalkCase {
    int player;  // 0 or 1
    std::vector<int> keys;
    int firstFrame;
    float trailDegrees;
};

}  // namespace

TEST(PlayerAI, HeldKeysPickTheWalkRowAndTurnTheTrail) {
    const WalkCase cases[] = {
        {0, {KeyOf('S')}, 0, 180.0f},
        {0, {KeyOf('W')}, 3, 0.0f},
        {0, {KeyOf('A')}, 12, 90.0f},
        {0, {KeyOf('D')}, 15, -90.0f},
        {0, {KeyOf('S'), KeyOf('A')}, 6, 135.0f},
        {0, {KeyOf('W'), KeyOf('A')}, 18, 45.0f},
        {0, {KeyOf('W'), KeyOf('D')}, 21, -45.0f},
        {0, {KeyOf('S'), KeyOf('D')}, 9, -135.0f},
        {1, {VK_UP, VK_LEFT}, 18, 45.0f},
        {1, {VK_DOWN, VK_RIGHT}, 9, -135.0f},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player + 1 << ", first frame " << c.firstFrame);
        TestWorld world;
        Enter(world, new BearTestLevel(LEVEL_MAZE));
        for (int key : c.keys) world.keys.Press(key);
        // Long enough for several animation steps: the frame must stay in its row.
        for (int step = 0; step < 4; ++step) {
            world.StepSeconds(0.12f);
            const int frame = SpriteOf(Bear(c.player))->frame;
            EXPECT_GE(frame, c.firstFrame);
            EXPECT_LE(frame, c.firstFrame + 2);
        }
        EXPECT_NEAR(TrailRotation(c.player), c.trailDegrees * kDegree, 1e-5f);
        // The other bear has no key held and keeps its first frame.
        EXPECT_EQ(SpriteOf(Bear(1 - c.player))->frame, 0);
    }
}

TEST(PlayerAI, TheWalkRowCyclesThroughItsThreeFrames) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    world.keys.Press(KeyOf('D'));
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        seen.insert(SpriteOf(Bear(0))->frame);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 15, 16, 17}));
}

TEST(PlayerAI, CoinRunBearsFaceUpTheFieldWithoutKeys) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI8));
    world.StepSeconds(0.5f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(SpriteOf(Bear(i))->frame, 3);
        EXPECT_LE(SpriteOf(Bear(i))->frame, 5);
    }
}

TEST(PlayerAI, ABearWalkingIntoATreeStopsAtItsSide) {
    TestWorld world;
    BearTestLevel* level = new BearTestLevel(LEVEL_MAZE);
    level->p1Spawn = {0.0f, 0.0f};
    level->p2Spawn = {10.0f, 8.0f};
    Enter(world, level);
    GameObject* tree = MakeThing(TREE, {2.0f, 0.1f});
    CreateBody(tree, std::make_unique<ShapeAABB>());
    tree->InitializeComponents();

    world.keys.Press(KeyOf('D'));
    world.StepSeconds(1.0f);
    // Bear and tree are both 1 unit wide: the bear's centre stays a unit short
    // of the tree's (give or take the one step it moves before being pushed).
    EXPECT_LE(Place(0).position.x, 1.0f + 5.0f / 60.0f);
    EXPECT_GE(Place(0).position.x, 0.9f);
    EXPECT_NEAR(Place(0).position.y, 0.0f, 1e-5f);
}

TEST(PlayerAI, TreePushOutUsesTheAxisOfLeastOverlap) {
    struct Case {
        Vec2 bear;
        Vec2 expected;
    };
    // Tree at (0, 0), both half-sizes 0.5: centres must be 1 apart.
    const Case cases[] = {
        {{-0.9f, 0.2f}, {-1.0f, 0.2f}},  // mostly beside it, on the left
        {{0.8f, -0.1f}, {1.0f, -0.1f}},  // on the right
        {{0.1f, -0.7f}, {0.1f, -1.0f}},  // above
        {{-0.2f, 0.95f}, {-0.2f, 1.0f}}, // below
    };
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    GameObject* tree = MakeThing(TREE, {0.0f, 0.0f});
    for (const Case& c : cases) {
        Place(0).position = c.bear;
        Touch(Bear(0), tree);
        EXPECT_NEAR(Place(0).position.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(Place(0).position.y, c.expected.y, 1e-5f);
    }
}

TEST(PlayerAI, AWallTurnsTheVelocityAlongItsNormal) {
    struct Case {
        Vec2 halfVector;  // the wall's direction (either way round)
        Vec2 velocity;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0.0f, 1.0f}, {5.0f, 0.0f}, {1.0f, 0.0f}},
        {{0.0f, 1.0f}, {3.0f, 4.0f}, {0.6f, 0.0f}},
        {{0.0f, -1.0f}, {3.0f, 4.0f}, {0.6f, 0.0f}},   // normal flipped to face the motion
        {{0.0f, 1.0f}, {-3.0f, 4.0f}, {-0.6f, 0.0f}},
        {{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},    // standing still: stopped, no NaN
    };
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    for (const Case& c : cases) {
        GameObject* wall = MakeThing(WALL, {-5.5f, 0.0f});
        CreateBody(wall, std::make_unique<ShapeLineSegment>(c.halfVector));
        wall->InitializeComponents();
        BodyOfBear(0).velocity = c.velocity;
        Touch(Bear(0), wall);
        EXPECT_NEAR(BodyOfBear(0).velocity.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(BodyOfBear(0).velocity.y, c.expected.y, 1e-5f);
    }
}

TEST(PlayerAI, ACoinScoresOneAndFlashesThePlusOnePopupOnThePlayersSide) {
    const struct {
        int player;
        Vec2 popupAt;
    } cases[] = {{0, {-17.0f, -6.0f}}, {1, {17.0f, -6.0f}}};
    for (const auto& c : cases) {
        TestWorld world;
        BearTestLevel& level = Enter(world, new BearTestLevel(LEVEL_MINI1));
        GameObject* coin = MakeThing(COIN, {0.0f, 5.0f});
        Touch(Bear(c.player), coin);

        EXPECT_EQ(BehaviourOfBear(c.player).score, 1);
        EXPECT_EQ(BehaviourOfBear(1 - c.player).score, 0);
        EXPECT_FALSE(coin->alive);
        GameObject* popup = level.plusIcons[0];
        EXPECT_FLOAT_EQ(SpriteOf(popup)->material.transparency, 1.0f);
        EXPECT_EQ(TransformOf(popup)->position, c.popupAt);
        EXPECT_EQ(TransformOf(popup)->scale, Vec2(2.5f, 2.5f));
        EXPECT_FLOAT_EQ(SpriteOf(level.plusIcons[1])->material.transparency, 0.0f);

        world.StepSeconds(1.6f);  // the pop-up fades out
        EXPECT_FLOAT_EQ(SpriteOf(popup)->material.transparency, 0.0f);
    }
}

TEST(PlayerAI, LargerScoresShowTheirOwnPopupAndOthersNone) {
    TestWorld world;
    BearTestLevel& level = Enter(world, new BearTestLevel(LEVEL_BALL));
    BehaviourOfBear(1).IncreaseScore(3);
    EXPECT_EQ(BehaviourOfBear(1).score, 3);
    EXPECT_FLOAT_EQ(SpriteOf(level.plusIcons[2])->material.transparency, 1.0f);
    BehaviourOfBear(1).IncreaseScore(4);
    EXPECT_EQ(BehaviourOfBear(1).score, 7);
    EXPECT_FLOAT_EQ(SpriteOf(level.plusIcons[0])->material.transparency, 0.0f);
    EXPECT_FLOAT_EQ(SpriteOf(level.plusIcons[1])->material.transparency, 0.0f);
}

TEST(PlayerAI, DecreaseScoreNeverGoesBelowZero) {
    const struct {
        int start;
        int taken;
        int expected;
    } cases[] = {{0, 1, 0}, {3, 1, 2}, {2, 5, 0}, {4, 4, 0}};
    for (const auto& c : cases) {
        playerAI bear;
        bear.score = c.start;
        bear.DecreaseScore(c.taken);
        EXPECT_EQ(bear.score, c.expected) << c.start << " - " << c.taken;
    }
}

TEST(PlayerAI, TheCrownPassesOnlyAfterTwoUnitsAndOnlyFromTheHoldersSide) {
    TestWorld world;
    CrownTestLevel& level = Enter(world, new CrownTestLevel());
    GameObject* crown = MakeThing(JEWEL, {0.0f, 3.0f});

    Touch(Bear(0), crown);
    EXPECT_EQ(level.crownHolder, 1);
    EXPECT_FLOAT_EQ(level.crownHoldTime, 1.0f / 60.0f);
    EXPECT_EQ(TransformOf(crown)->position, Place(0).position);  // carried
    EXPECT_EQ(SpriteOf(crown)->frame, 1);
    Touch(Bear(1), crown);  // the other bear cannot take it by touching the crown
    EXPECT_EQ(level.crownHolder, 1);
    EXPECT_FLOAT_EQ(level.crownHoldTime, 1.0f / 60.0f);

    // A contact between the bears, delivered to both sides as physics does.
    auto bump = [&] {
        Touch(Bear(0), Bear(1));
        Touch(Bear(1), Bear(0));
    };
    level.crownHoldTime = 1.99f;
    bump();
    EXPECT_EQ(level.crownHolder, 1);

    level.crownHoldTime = 2.0f;
    Touch(Bear(1), Bear(0));  // seen from the bear without the crown: nothing
    EXPECT_EQ(level.crownHolder, 1);
    bump();
    EXPECT_EQ(level.crownHolder, 2);
    EXPECT_FLOAT_EQ(level.crownHoldTime, 0.0f);  // and the same contact did not pass it back
}

TEST(PlayerAI, WithoutACrownLevelTheCrownIsJustAnObject) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MINI2));
    GameObject* crown = MakeThing(JEWEL, {0.0f, 3.0f});
    Touch(Bear(0), crown);
    Touch(Bear(0), Bear(1));
    EXPECT_EQ(TransformOf(crown)->position, Vec2(0.0f, 3.0f));
    EXPECT_EQ(SpriteOf(crown)->frame, 0);
}

TEST(PlayerAI, ABearWithoutLivesIsDestroyed) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_MAZE));
    world.Step();
    EXPECT_TRUE(Bear(0)->alive);
    BehaviourOfBear(0).lives = 0;
    world.Step();
    EXPECT_FALSE(Bear(0)->alive);
    EXPECT_TRUE(Bear(1)->alive);
}

TEST(PlayerAI, ABearBouncesTheBallAwayWithinTheSpeedCap) {
    TestWorld world;
    BearTestLevel* level = new BearTestLevel(LEVEL_BALL);
    level->p1Spawn = {0.0f, 0.0f};
    Enter(world, level);
    Place(0).position = {0.0f, 0.0f};
    GameObject* ball = MakeThing(BALL, {1.0f, 0.0f});
    CreateBody(ball, std::make_unique<ShapeBC>(), -30.0f, 0.0f);
    ball->InitializeComponents();
    Touch(Bear(0), ball);
    // Sent back along the line between the centres at 30, then capped to 0.8 of that.
    EXPECT_NEAR(ball->Get<Body>(CT_BODY)->velocity.x, 24.0f, 1e-4f);
    EXPECT_NEAR(ball->Get<Body>(CT_BODY)->velocity.y, 0.0f, 1e-4f);
}

// The character-selection screen's bears: objects of the level's own with the
// sprite names "player1" and "player2" and a bear behaviour each.
class IdleTestLevel : public IGameLevel {
public:
    void Load() override {
        GameObjectFactory* factory = GameObjectFactory::Instance();
        for (const char* name : {"player1", "player2"}) {
            GameObject* bear = factory->CreateObject(BACKGROUND, name);
            factory->CreateTransform(bear, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
            CreateSprite(bear, name, "pinkBear", 1.0f);
            factory->AddComponentAndRegister(bear, CT_AI, new AI(new playerAI()));
            bear->InitializeComponents();
            bear->SetAlive(true);
            bears.push_back(bear);
        }
    }
    void Update(float) override {}
    void Initialize() override { InitializeWith(true, false); }
    int GetId() const override { return LEVEL_CHOOSE_CHARACTER; }
    std::vector<GameObject*> bears;
};

TEST(PlayerAI, BearsWaitingOnTheSelectionScreenIdleThroughTheirFirstThreeFrames) {
    TestWorld world;
    auto* level = new IdleTestLevel();
    world.logic->AddLevel(LEVEL_CHOOSE_CHARACTER, std::unique_ptr<IGameLevel>(level));
    world.logic->ChangeLevel(LEVEL_CHOOSE_CHARACTER);
    // The idle clock runs at half speed and steps once past 0.1: on frames
    // 14, 27, 40, ... Player 1 runs forwards through the frames, player 2 backwards.
    world.Step(13);
    const int expected[][2] = {{0, 0}, {1, 2}, {2, 1}, {0, 0}};
    for (const auto& frames : expected) {
        EXPECT_EQ(SpriteOf(level->bears[0])->frame, frames[0]);
        EXPECT_EQ(SpriteOf(level->bears[1])->frame, frames[1]);
        world.Step(13);
    }
}
