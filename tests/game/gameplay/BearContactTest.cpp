// Behaviours that reach the bears: goals credit a bear, enemies at the base
// cost one a point, enemy shots stun them, key icons follow the players'
// ready flags; and a small armed level played end to end.
#include <gtest/gtest.h>

#include "data/TestFiles.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/BallAI.h"
#include "game/gameplay/BulletAI.h"
#include "game/gameplay/ButtonAI.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/WeaponTables.h"
#include "game/gameplay/BearTestLevel.h"
#include "game/gameplay/GameplayWorld.h"

namespace {

using namespace gameplay_test;
using bear_tests::BearTestLevel;
using bear_tests::Enter;
using bear_tests::Manager;
using testing_support::TestWorld;

// Builds a live object at `at` with a 0.5 by 0.5 transform and a body with velocity `velocity`, a
// circle for SHAPE_BC and a box for any other shape value. When `behaviour` is given, it is
// wrapped in an AI component. Components are added and registered before InitializeComponents
// runs, and the object is set alive last.
GameObject* MakeThing(int type, const char* name, Vec2 at, Vec2 velocity = {}, subAI* behaviour = nullptr,
                      int shape = SHAPE_AABB) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* thing = factory->CreateObject(type, name);
    factory->CreateTransform(thing, at.x, at.y, 0.5f, 0.5f, 0.0f);
    // The two make_unique results have different types, so each branch is converted to
    // unique_ptr<Shape>; this gives the conditional operator a single result type.
    std::unique_ptr<Shape> body = shape == SHAPE_BC ? std::unique_ptr<Shape>(std::make_unique<ShapeBC>())
                                                    : std::unique_ptr<Shape>(std::make_unique<ShapeAABB>());
    factory->AddComponentAndRegister(thing, CT_BODY, new Body(std::move(body), velocity.x, velocity.y));
    if (behaviour) factory->AddComponentAndRegister(thing, CT_AI, new AI(behaviour));
    thing->InitializeComponents();
    thing->SetAlive(true);
    return thing;
}

TEST(BearContacts, GoalsCreditTheirPlayerOncePerCooldown) {
    struct Case {
        Player scoringPlayer;
        int points;
    };
    // Two cases with different players and point values, so crediting the wrong bear or a fixed
    // amount fails at least one of them.
    for (const Case& c : {Case{Player::One, 1}, Case{Player::Two, 3}}) {
        SCOPED_TRACE(Number(c.scoringPlayer));
        TestWorld world;
        Enter(world, new BearTestLevel(LEVEL_BALL));
        auto* behaviour = new GoalAI();
        behaviour->scoringPlayer = c.scoringPlayer;
        behaviour->points = c.points;
        GameObject* goal = MakeThing(GOAL, "goal", {-18, 0}, {}, behaviour);
        GameObject* ball = MakeThing(BALL, "ball", {-16, 8}, {-6, 0}, new ballAI(), SHAPE_BC);

        // The first touch scores. The second, 2 s later, falls inside the cooldown, so the score
        // stays at `points`. The third, 3.1 s after the first, scores again: player two's case
        // ends at 2 × 3 = 6.
        GameplayWorld::Touch(goal, ball);
        world.StepSeconds(2.0f);
        GameplayWorld::Touch(goal, ball);
        EXPECT_EQ(Manager().BehaviourOfPlayer(c.scoringPlayer)->score, c.points);
        EXPECT_EQ(Manager().BehaviourOfPlayer(Other(c.scoringPlayer))->score, 0);
        world.StepSeconds(1.1f);
        GameplayWorld::Touch(goal, ball);
        EXPECT_EQ(Manager().BehaviourOfPlayer(c.scoringPlayer)->score, 2 * c.points);
    }
}

TEST(BearContacts, EnemyAtTheBaseCostsItsColoursPlayerAPoint) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_GAME1));
    // Player one starts above zero so a lost point can be seen; player two starts at zero.
    Manager().BehaviourOfPlayer(Player::One)->score = 2;
    Manager().BehaviourOfPlayer(Player::Two)->score = 0;
    GameObject* base = MakeThing(BASE, "base", {0, 10});
    GameplayWorld::Touch(MakeThing(ENEMY1, "red", {0, 9}, {}, new enemyAI()), base);
    EXPECT_EQ(Manager().BehaviourOfPlayer(Player::One)->score, 1);
    // With player two at zero, the green enemy must leave both scores as they were.
    GameplayWorld::Touch(MakeThing(ENEMY2, "green", {0, 9}, {}, new enemyAI()), base);
    EXPECT_EQ(Manager().BehaviourOfPlayer(Player::Two)->score, 0);
    EXPECT_EQ(Manager().BehaviourOfPlayer(Player::One)->score, 1);
}

TEST(BearContacts, EnemyShotStunsTheBearItHits) {
    TestWorld world;
    Enter(world, new BearTestLevel(LEVEL_GAME1));
    GameObject* shot = MakeThing(EBULLET, "NoName", {5, 0}, {-15, 0}, new bulletAI());
    // Bear index 1 is player two, so bears[1] must be stunned and bears[0] left alone.
    GameplayWorld::Touch(shot, Manager().Bear(Player::Two));
    EXPECT_FALSE(shot->alive);
    EXPECT_EQ(Manager().bears[1].stunTimer, 1.0f);
    EXPECT_EQ(Manager().bears[1].speed, 0.0f);
    EXPECT_EQ(Manager().bears[0].stunTimer, 0.0f);
}

// Character selection as the key icons see it: two flags a test sets.
class ReadyLevel : public IGameLevel, public ReadyFlags {
public:
    void Load() override {}
    void Update(float) override {}
    void Initialize() override { InitializeWith(true, false); }
    int GetId() const override { return LEVEL_CHOOSE_CHARACTER; }
    bool IsP1Ready() const override { return p1; }
    bool IsP2Ready() const override { return p2; }
    // Written directly by the tests between steps; nothing in the level changes them.
    bool p1 = false;
    bool p2 = false;
};

const float* Tint(GameObject* icon) { return SpriteOf(icon)->material.tint; }
// Only the first three tint channels are compared, and exactly, so alpha never affects the colour
// checks.
bool IsRed(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 0 && Tint(icon)[2] == 0; }
bool IsWhite(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 1 && Tint(icon)[2] == 1; }
bool IsYellow(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 1 && Tint(icon)[2] == 0; }

// Built in the same order as MakeThing: transform, then sprite, then a ButtonAI behaviour, all
// before InitializeComponents, then set alive. The name serves as both the object's name and its
// sprite's name.
GameObject* MakeIcon(const char* name) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* icon = factory->CreateObject(ICEBLOCK, name);
    factory->CreateTransform(icon, 0, 0, 1, 1, 0);
    CreateSprite(icon, name, "", 1.5f);
    factory->AddComponentAndRegister(icon, CT_AI, new AI(new ButtonAI()));
    icon->InitializeComponents();
    icon->SetAlive(true);
    return icon;
}

TEST(BearContacts, KeyIconsShowAReadyPlayerInRedAndIgnoreItsKeys) {
    TestWorld world;
    ReadyLevel& level = Enter(world, new ReadyLevel());
    GameObject* a = MakeIcon("buttonA");
    GameObject* left = MakeIcon("buttonLeft");
    // One step with both flags false so the icons start from the not-ready state before player one
    // turns ready.
    world.Step();

    level.p1 = true;
    world.Step();
    EXPECT_TRUE(IsRed(a));
    EXPECT_EQ(BehaviourOf<ButtonAI>(a)->keyState, 1);
    EXPECT_TRUE(IsWhite(left));
    // While player one is ready, tapping A must leave the frame even.
    world.Tap(KeyOf('A'));
    EXPECT_EQ(SpriteOf(a)->frame % 2, 0) << "up";

    // Withdrawn: white again, and the key is followed.
    level.p1 = false;
    world.Step();
    EXPECT_TRUE(IsWhite(a));
    // keyState moves from 1 while ready to 2 once withdrawn.
    EXPECT_EQ(BehaviourOf<ButtonAI>(a)->keyState, 2);
    world.keys.Press(KeyOf('A'));
    world.Step();
    EXPECT_EQ(SpriteOf(a)->frame % 2, 1) << "pressed";
    EXPECT_TRUE(IsYellow(a));
}

TEST(BearContacts, ReadyKeyIconsAndTheSnowFollowTheFlags) {
    TestWorld world;
    ReadyLevel& level = Enter(world, new ReadyLevel());
    GameObject* space = MakeIcon("buttonSpace");
    GameObject* ctrl = MakeIcon("buttonRCtrl");
    GameObject* snow = MakeIcon("snow_ani");

    // The level flips a flag on the press; the icon shows the new state.
    level.p1 = true;
    // The flag is set before the tap, so the icon already sees player one as ready on the press
    // frame.
    world.Tap(VK_SPACE);
    EXPECT_TRUE(IsRed(space));
    EXPECT_EQ(SpriteOf(space)->frame % 2, 1) << "pressed";
    world.Tap(VK_CONTROL);
    EXPECT_TRUE(IsWhite(ctrl));

    world.StepSeconds(1.0f);
    EXPECT_TRUE(IsWhite(snow));
    // Before player two is ready the snow keeps its slow interval of 0.3 s, about 18 frames at 60
    // per second.
    EXPECT_EQ(BehaviourOf<ButtonAI>(snow)->frameInterval, 0.3f);
    level.p2 = true;
    world.StepSeconds(0.4f);
    EXPECT_TRUE(IsYellow(snow));
    // 0.07 s is 4.2 frames at 60 per second, so the frame changes on every fifth step.
    EXPECT_EQ(BehaviourOf<ButtonAI>(snow)->frameInterval, 0.07f);
    // Steps every fifth frame now instead of every nineteenth.
    int steps = 0;
    for (int i = 0; i < 30; ++i) {
        const int frame = SpriteOf(snow)->frame;
        world.Step();
        steps += SpriteOf(snow)->frame != frame ? 1 : 0;
    }
    // 30 frames at one change every fifth frame gives six changes. The bound of five allows for
    // where the timer stood when counting began.
    EXPECT_GE(steps, 5);
}

TEST(BearContacts, RegistryKnowsTheEightFileBehaviours) {
    TestWorld world;
    // Each of these names must create an AI whose behaviour reports that same name from TypeName.
    for (const char* name :
         {"playerAI", "bulletAI", "enemyAI", "enemyRangedAI", "ballAI", "wallAI", "ButtonAI", "GoalAI"}) {
        SCOPED_TRACE(name);
        AI* made = BehaviourRegistry::Instance().Create(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->behaviour->TypeName(), name);
        // Create hands back a new AI owned by the caller, so it is deleted here.
        delete made;
    }
    // Names outside the registry come back as null rather than as some default behaviour.
    for (const char* name : {"snowballAI", "ShotgunAI", "SniperAI", "RocketAI", "enemyAI2", "enemyAI3", "mouseAI"})
        EXPECT_EQ(BehaviourRegistry::Instance().Create(name), nullptr) << name;
}

// A small armed level read from a file: a red bear with a pistol, a red
// enemy in front of it, the projectile and coin prototypes.
constexpr const char* kArenaFile =
    "<arena><GAMEOBJECTS>"
    "<P1BULLET NAME=\"shot\" ALIVE=\"0\"><BODY SHAPE=\"AABB\"/><SPRITE NAME=\"shot\" TEXTURE=\"Laser\"/>"
    "<TRANSFORM><SCALE X=\"0.3\" Y=\"0.3\"/><POSITION X=\"30\" Y=\"30\"/></TRANSFORM><AI TYPE=\"bulletAI\"/>"
    "</P1BULLET>"
    "<COIN NAME=\"coin\" ALIVE=\"0\"><BODY SHAPE=\"BC\"/><SPRITE NAME=\"coin\" TEXTURE=\"UnivCoin\"/>"
    "<TRANSFORM><SCALE X=\"0.5\" Y=\"0.5\"/><POSITION X=\"30\" Y=\"30\"/></TRANSFORM></COIN>"
    "<PLAYER1 NAME=\"RedPlayer\" ALIVE=\"1\"><BODY SHAPE=\"AABB\"/><SPRITE NAME=\"RedPlayer\" TEXTURE=\"redPlayer\"/>"
    "<TRANSFORM><SCALE X=\"0.5\" Y=\"0.5\"/><POSITION X=\"0\" Y=\"6\"/></TRANSFORM><AI TYPE=\"playerAI\"/>"
    "<WEAPON INPUTKEY=\"32\" CURRENTWEAPON=\"0\"/></PLAYER1>"
    "<ENEMY1 NAME=\"enemy\" ALIVE=\"1\"><BODY SHAPE=\"AABB\"/><SPRITE NAME=\"enemy\" TEXTURE=\"Enemy\"/>"
    "<TRANSFORM><SCALE X=\"1\" Y=\"1\"/><POSITION X=\"0\" Y=\"-3\"/></TRANSFORM><AI TYPE=\"enemyAI\"/></ENEMY1>"
    "</GAMEOBJECTS></arena>";

TEST(BearContacts, ArmedLevelFromAFileShootsAnEnemyIntoACoin) {
    TovaskEngine::testing_files::ScratchFolder folder;
    folder.Write("arena.xml", kArenaFile);
    GameplayWorld world;
    const auto loaded = world.factory->LoadLevel("arena", folder.Prefix());
    // The objects come back in file order: shot, coin, red bear, enemy. This puts the enemy at
    // index 3.
    ASSERT_EQ(loaded.size(), 4u);
    GameObject* enemy = loaded[3];
    world.Step();

    // Three snowballs, each needing its own press after the reload.
    for (int shot = 0; shot < 3; ++shot) {
        // VK_SPACE is key code 32, the INPUTKEY the file gives the bear's weapon.
        world.Tap(VK_SPACE);
        world.StepSeconds(1.0f);
    }
    EXPECT_EQ(world.EffectPlays("FXSnowballHitLand"), 6);
    EXPECT_FALSE(enemy->alive);
    GameObject* coin = nullptr;
    for (const auto& [id, object] : world.factory->Objects())
        if (object->type == COIN && object->alive) coin = object;
    ASSERT_NE(coin, nullptr);
    // The coin must appear where the file placed the enemy, at (0, -3).
    EXPECT_NEAR(TransformOf(coin)->position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(TransformOf(coin)->position.y, -3.0f, 1e-4f);
}

}  // namespace
