// Weapons on a headless engine: where bears and enemies aim, when they fire,
// the four weapons' projectiles, the pause, the component's file form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "data/TestFiles.h"
#include "engine/GamePaused.h"
#include "engine/VirtualKeys.h"
#include "game/gameplay/BulletAI.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/WeaponComponent.h"
#include "game/gameplay/WeaponSystem.h"
#include "game/gameplay/WeaponTables.h"
#include "objects/Vocabulary.h"
#include "game/gameplay/GameplayWorld.h"

using namespace gameplay_test;

namespace {

// Every weapon made by Armory is bound to this key.
constexpr int kFireKey = KeyOf('F');
constexpr float kPi = 3.14159265f;

// A level with a not-alive prototype of every projectile type, pooled.
class Armory : public GameplayWorld {
public:
    // The message checked in LevelWithoutProjectilesSaysSoOnce shows that shots are copied from a
    // level object of their type, so one not-alive prototype per bullet type is made here, queued
    // among the dead objects and taken in by one step.
    Armory() {
        for (int type : {P1BULLET, P2BULLET, EBULLET})
            Make({type, "prototype", {50, 50}, {0.2f, 0.2f}}, new bulletAI(), false);
        factory->QueueDeadObjects();
        Step();
    }

    GameObject* Armed(int type, Vec2 position, int weapon, subAI* behaviour = nullptr) {
        // The weapon component is added after Make, so the components are initialized once more to
        // take the new one in.
        GameObject* object = Make({type, "armed", position, {1, 1}}, behaviour);
        factory->AddComponentAndRegister(object, CT_WEAPON, new WeaponComponent(kFireKey, weapon));
        object->InitializeComponents();
        return object;
    }

    // Projectiles of `type` fired during the last step, in firing order.
    std::vector<GameObject*> NewShots(int type) const {
        std::vector<GameObject*> shots;
        // A shot counts as new only while its bulletAI has elapsed exactly 0, which the tests rely
        // on holding just in the step that fired it; the not-alive prototypes are dropped by the
        // alive check.
        for (const auto& [id, object] : factory->Objects()) {
            auto* bullet = BehaviourOf<bulletAI>(object);
            if (object->type == type && object->alive && bullet && bullet->elapsed == 0.0f) shots.push_back(object);
        }
        return shots;
    }

    // Presses the fire key for one step and lets go for the next; returns
    // the shots of the pressed step.
    std::vector<GameObject*> PressFire(int type) {
        // The release step matters: a held key fires only once, so the next PressFire needs the
        // key to have been up in between.
        keys.Press(kFireKey);
        Step();
        std::vector<GameObject*> shots = NewShots(type);
        keys.Release(kFireKey);
        Step();
        return shots;
    }
};

void ExpectVelocity(GameObject* o, Vec2 expected) {
    EXPECT_NEAR(BodyOf(o)->velocity.x, expected.x, 1e-4f);
    EXPECT_NEAR(BodyOf(o)->velocity.y, expected.y, 1e-4f);
}

TEST(Weapons, StandingBearThatNeverMovedFiresUp) {
    Armory world;
    // A bear that has not walked yet aims up: the pistol shot leaves from the bear's own position
    // at 15 units per second along negative y, rotated by -pi, at scale 0.3 with player 1's red
    // texture.
    GameObject* bear = world.Armed(PLAYER1, {3, 4}, WEAPON_PISTOL);
    world.Step();
    world.keys.Press(kFireKey);
    world.Step();
    const auto shots = world.NewShots(P1BULLET);
    ASSERT_EQ(shots.size(), 1u);
    GameObject* shot = shots[0];
    ExpectVelocity(shot, {0, -15});
    EXPECT_EQ(TransformOf(shot)->position, TransformOf(bear)->position);
    EXPECT_EQ(TransformOf(shot)->scale, Vec2(0.3f, 0.3f));
    EXPECT_NEAR(TransformOf(shot)->rotation, -kPi, 1e-5f);
    EXPECT_EQ(SpriteOf(shot)->texture, "SnowballRed");
    EXPECT_EQ(shot->name, "NoName");
}

TEST(Weapons, BearKeepsFiringWhereItLastWalked) {
    Armory world;
    GameObject* bear = world.Armed(PLAYER2, {0, 0}, WEAPON_PISTOL);
    // One step at (5, 0) sets the aim to the right, and the aim must outlast ten still steps,
    // since zero velocity does not change it.
    BodyOf(bear)->velocity = {5, 0};
    world.Step();
    BodyOf(bear)->velocity = {0, 0};
    world.Step(10);
    auto shots = world.PressFire(P2BULLET);
    ASSERT_EQ(shots.size(), 1u);
    ExpectVelocity(shots[0], {15, 0});
    EXPECT_EQ(SpriteOf(shots[0])->texture, "SnowballGreen");

    // Walking diagonally aims diagonally, at the weapon's speed.
    BodyOf(bear)->velocity = {-5, 5};
    world.Step(20);
    shots = world.PressFire(P2BULLET);
    ASSERT_EQ(shots.size(), 1u);
    // (-5, 5) normalized and scaled to the weapon's 15 gives about (-10.61, 10.61).
    ExpectVelocity(shots[0], Vec2(-1, 1) * (15 / std::sqrt(2.0f)));
}

TEST(Weapons, EachShotNeedsAFreshPressAfterTheReload) {
    struct Case {
        int weapon;
        float reload;
        int projectiles;
        const char* texture;
        float scale;
    };
    // Per weapon: reload in seconds, projectiles per shot, and the texture and scale of player 1's
    // first projectile.
    const Case cases[] = {
        {WEAPON_PISTOL, 0.2f, 1, "SnowballRed", 0.3f},
        {WEAPON_SHOTGUN, 0.5f, 3, "FishRed", 0.5f},
        {WEAPON_SNIPER, 1.7f, 1, "FistRed", 0.5f},
        {WEAPON_ROCKET, 2.0f, 1, "FireworkRed", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texture);
        Armory world;
        world.Armed(PLAYER1, {0, 0}, c.weapon);
        world.Step();

        // Holding the key fires once.
        world.keys.Press(kFireKey);
        world.Step();
        const auto shots = world.NewShots(P1BULLET);
        ASSERT_EQ(static_cast<int>(shots.size()), c.projectiles);
        EXPECT_EQ(SpriteOf(shots[0])->texture, c.texture);
        EXPECT_EQ(TransformOf(shots[0])->scale, Vec2(c.scale, c.scale));
        int fired = 0;
        // Holding the key for reload × 60 + 30 steps, e.g. 42 for the pistol and 150 for the
        // rocket, runs past the reload, yet no second shot may come out.
        for (int i = 0; i < static_cast<int>(c.reload * 60) + 30; ++i) {
            world.Step();
            fired += static_cast<int>(world.NewShots(P1BULLET).size());
        }
        EXPECT_EQ(fired, 0);
        world.keys.Release(kFireKey);
        world.Step();

        // A press during the reload is lost; one after it fires.
        EXPECT_EQ(static_cast<int>(world.PressFire(P1BULLET).size()), c.projectiles);
        // Counting from the firing step, the next press comes about 0.1 s before the reload ends
        // and is lost; the press after another 0.1 s falls past the reload and fires.
        world.StepSeconds(c.reload - 0.1f);
        EXPECT_TRUE(world.PressFire(P1BULLET).empty());
        world.StepSeconds(0.1f);
        EXPECT_EQ(static_cast<int>(world.PressFire(P1BULLET).size()), c.projectiles);
    }
}

TEST(Weapons, ShotgunFansThreePelletsAtFifteenUnitsPerSecond) {
    Armory world;
    GameObject* bear = world.Armed(PLAYER1, {0, 0}, WEAPON_SHOTGUN);
    // Walking right at 7.5 aims along +x; the three pellets fan at -30, 0 and +30 degrees at speed
    // 15, so the outer ones are (15 cos 30°, ∓7.5), about (12.99, ∓7.5).
    BodyOf(bear)->velocity = {7.5f, 0};
    world.Step();
    const auto pellets = world.PressFire(P1BULLET);
    ASSERT_EQ(pellets.size(), 3u);
    const float c30 = 15 * std::cos(kPi / 6);
    ExpectVelocity(pellets[0], {c30, -7.5f});
    ExpectVelocity(pellets[1], {15, 0});
    ExpectVelocity(pellets[2], {c30, 7.5f});
    for (GameObject* pellet : pellets) {
        // Every pellet keeps the aim's rotation, pi/2 for +x, and lives 0.4 s.
        EXPECT_NEAR(TransformOf(pellet)->rotation, kPi / 2, 1e-5f);
        EXPECT_EQ(BehaviourOf<bulletAI>(pellet)->lifetime, 0.4f);
    }
    // The fan starts at -30 degrees again for the next shot.
    world.StepSeconds(0.6f);
    const auto next = world.PressFire(P1BULLET);
    ASSERT_EQ(next.size(), 3u);
    ExpectVelocity(next[0], {c30, -7.5f});
}

TEST(Weapons, EnemyFiresEveryTwoSecondsAtOneOfTheBears) {
    Armory world;
    GameObject* enemy = world.Armed(ENEMY1, {0, -8}, WEAPON_PISTOL);
    world.Make({PLAYER1, "RedPlayer", {-8, 0}});
    world.Make({PLAYER2, "GreenPlayer", {8, 0}});
    // A fixed seed makes the enemy's choice of bear repeatable; the final check needs this seed to
    // pick each bear at least once.
    std::srand(7);

    std::vector<int> shotFrames;
    std::set<float> directionsX;
    // 1260 steps are 21 s at 60 steps per second; shots 120 steps apart give 10 in that span only
    // if the first shot also waits a full interval, otherwise there would be 11.
    for (int frame = 1; frame <= 60 * 21; ++frame) {
        world.Step();
        for (GameObject* shot : world.NewShots(EBULLET)) {
            shotFrames.push_back(frame);
            EXPECT_EQ(TransformOf(shot)->position, TransformOf(enemy)->position);
            const Vec2 v = BodyOf(shot)->velocity;
            EXPECT_NEAR(v.Length(), 15.0f, 1e-4f);
            // Straight at one of the bears: (+-8, 8) away.
            EXPECT_NEAR(std::fabs(v.x), v.y, 1e-4f);
            directionsX.insert(v.x > 0 ? 1.0f : -1.0f);
        }
    }
    ASSERT_EQ(shotFrames.size(), 10u);
    for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_NEAR(shotFrames[i] - shotFrames[i - 1], 120, 1);
    EXPECT_EQ(directionsX.size(), 2u) << "ten shots, every one at the same bear";
}

TEST(Weapons, EnemyWithoutBearsHoldsItsFire) {
    Armory world;
    world.Armed(ENEMY1, {0, 0}, WEAPON_PISTOL);
    int fired = 0;
    // 300 steps span more than two enemy fire intervals, yet with no bear on the field nothing may
    // be fired.
    for (int i = 0; i < 300; ++i) {
        world.Step();
        fired += static_cast<int>(world.NewShots(EBULLET).size());
    }
    EXPECT_EQ(fired, 0);
}

TEST(Weapons, NothingAimsFiresOrReloadsWhilePaused) {
    Armory world;
    // The sniper shoots at 30 units per second and reloads in 1.7 s; the enemy adds a fire timer
    // that must freeze too.
    GameObject* bear = world.Armed(PLAYER1, {0, 0}, WEAPON_SNIPER);
    GameObject* enemy = world.Armed(ENEMY1, {0, -8}, WEAPON_PISTOL);
    world.Make({PLAYER2, "GreenPlayer", {8, 0}});
    auto* bearWeapon = bear->Get<WeaponComponent>(CT_WEAPON);
    auto* enemyWeapon = enemy->Get<WeaponComponent>(CT_WEAPON);
    world.Step();
    ASSERT_EQ(world.PressFire(P1BULLET).size(), 1u);

    GamePaused() = true;
    const float reload = bearWeapon->reloadTimer;
    const float automatic = enemyWeapon->fireTimer;
    // Velocity set while paused must not turn the aim: after unpausing and zeroing it, the shot
    // still goes up at (0, -30).
    BodyOf(bear)->velocity = {0, 5};  // walking down while paused is not aiming
    world.StepSeconds(3.0f);
    EXPECT_TRUE(world.PressFire(P1BULLET).empty());
    EXPECT_TRUE(world.PressFire(EBULLET).empty());
    EXPECT_EQ(bearWeapon->reloadTimer, reload);
    EXPECT_EQ(enemyWeapon->fireTimer, automatic);

    GamePaused() = false;
    BodyOf(bear)->velocity = {0, 0};
    // 1.8 s of play passes the sniper's 1.7 s reload, which the 3 s of pause did not shorten.
    world.StepSeconds(1.8f);
    const auto shots = world.PressFire(P1BULLET);
    ASSERT_EQ(shots.size(), 1u);
    ExpectVelocity(shots[0], {0, -30});
}

TEST(Weapons, DeadOwnersLeaveTheListEvenWhilePaused) {
    Armory world;
    GameObject* bear = world.Armed(PLAYER1, {0, 0}, WEAPON_PISTOL);
    world.Armed(ENEMY1, {0, -8}, WEAPON_PISTOL);
    world.Step();
    ASSERT_EQ(world.weapons->Components().size(), 2u);
    GamePaused() = true;
    // The dead bear's component must leave the weapon system's list in the next step even with the
    // game paused.
    world.factory->Destroy(bear);
    world.Step();
    EXPECT_EQ(world.weapons->Components().size(), 1u);
    // A dead bear does not fire either.
    GamePaused() = false;
    EXPECT_TRUE(world.PressFire(P1BULLET).empty());
}

TEST(Weapons, SecondWeaponSystemKeepsTheFirst) {
    Armory world;
    testing::internal::CaptureStdout();
    {
        // A second WeaponSystem built while one is up prints a notice and leaves Instance() on the
        // first, also after the second is destroyed at the end of this block.
        WeaponSystem second;
        EXPECT_EQ(WeaponSystem::Instance(), world.weapons);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WEAPON system is already up!\n");
    EXPECT_EQ(WeaponSystem::Instance(), world.weapons);
    // The first still receives the components of new objects.
    world.Armed(PLAYER1, {0, 0}, WEAPON_PISTOL);
    EXPECT_EQ(world.weapons->Components().size(), 1u);
}

TEST(Weapons, LevelWithoutProjectilesSaysSoOnce) {
    GameplayWorld world;
    GameObject* bear = world.Make({PLAYER1, "RedPlayer"});
    // No Armory here, so the level has no P1BULLET prototype; two presses 0.5 s apart must still
    // print the notice only once.
    world.factory->AddComponentAndRegister(bear, CT_WEAPON, new WeaponComponent(kFireKey, WEAPON_PISTOL));
    bear->InitializeComponents();
    world.Step();
    testing::internal::CaptureStdout();
    world.Tap(kFireKey);
    world.StepSeconds(0.5f);
    world.Tap(kFireKey);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "WeaponSystem: the level has no P1BULLET object to copy, so \"RedPlayer\" cannot shoot\n");
}

using TovaskEngine::testing_files::ScratchFolder;

TEST(Weapons, WeaponElementRoundTripsAndRefusesBadValues) {
    ScratchFolder folder;
    // Four objects: red has key 70 and weapon 2, bare has a WEAPON with no attributes, odd names
    // weapon 4 and big names key 300.
    folder.Write("armed.xml",
                 "<armed><GAMEOBJECTS>"
                 "<PLAYER1 NAME=\"red\" ALIVE=\"1\"><TRANSFORM><SCALE X=\"1\" Y=\"1\"/></TRANSFORM>"
                 "<WEAPON INPUTKEY=\"70\" CURRENTWEAPON=\"2\"/></PLAYER1>"
                 "<ENEMY3 NAME=\"bare\" ALIVE=\"1\"><WEAPON/></ENEMY3>"
                 "<ENEMY1 NAME=\"odd\" ALIVE=\"1\"><WEAPON INPUTKEY=\"1\" CURRENTWEAPON=\"4\"/></ENEMY1>"
                 "<ENEMY2 NAME=\"big\" ALIVE=\"1\"><WEAPON INPUTKEY=\"300\"/></ENEMY2>"
                 "</GAMEOBJECTS></armed>");
    Armory world;
    testing::internal::CaptureStdout();
    const auto loaded = world.factory->LoadLevel("armed", folder.Prefix());
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(loaded.size(), 4u);

    auto* red = loaded[0]->Get<WeaponComponent>(CT_WEAPON);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->inputKey, 70);
    // Weapon 2 is the sniper, the third of the component's four weapons, and a loaded component
    // starts its fire timer at 2.0.
    EXPECT_EQ(red->currentWeapon, WEAPON_SNIPER);
    EXPECT_EQ(red->fireTimer, 2.0f);
    EXPECT_EQ(red->ownerType, PLAYER1);
    ASSERT_EQ(red->weapons.size(), 4u);
    EXPECT_EQ(red->CurrentWeapon()->name, "Sniper");
    auto* bare = loaded[1]->Get<WeaponComponent>(CT_WEAPON);
    ASSERT_NE(bare, nullptr);
    // Missing attributes fall back to key 0 and the pistol.
    EXPECT_EQ(bare->inputKey, 0);
    EXPECT_EQ(bare->currentWeapon, WEAPON_PISTOL);
    EXPECT_EQ(world.weapons->Components().size(), 2u);

    // Weapon 4 is past the four weapons and key 300 is refused as a key code, so these two objects
    // load without a weapon component and only two components reach the system.
    EXPECT_EQ(loaded[2]->GetComponent(CT_WEAPON), nullptr);
    EXPECT_EQ(loaded[3]->GetComponent(CT_WEAPON), nullptr);
    EXPECT_NE(out.find("armed.xml line 1: ENEMY1 \"odd\": WEAPON CURRENTWEAPON 4 is not a weapon"), std::string::npos)
        << out;
    EXPECT_NE(out.find("ENEMY2 \"big\": WEAPON INPUTKEY 300 is not a key code"), std::string::npos) << out;

    // Written back as read; a clone has the same key and weapon and fresh clocks.
    red->fireTimer = 0.5f;
    red->reloadTimer = 1.0f;
    ASSERT_TRUE(world.factory->SaveLevel("saved", folder.Prefix()));
    const std::string saved = ScratchFolder::Read(folder.PathOf("saved.xml"));
    EXPECT_NE(saved.find("<WEAPON INPUTKEY=\"70\" CURRENTWEAPON=\"2\"/>"), std::string::npos) << saved;
    // A clone copies key and weapon but restarts both clocks, fire at 2.0 and reload at 0, and its
    // weapons belong to the copy rather than to red.
    GameObject* copy = world.factory->CloneObject(loaded[0]);
    auto* copied = copy->Get<WeaponComponent>(CT_WEAPON);
    EXPECT_EQ(copied->inputKey, 70);
    EXPECT_EQ(copied->currentWeapon, WEAPON_SNIPER);
    EXPECT_EQ(copied->fireTimer, 2.0f);
    EXPECT_EQ(copied->reloadTimer, 0.0f);
    ASSERT_EQ(copied->weapons.size(), 4u);
    EXPECT_EQ(copied->weapons[0]->owner, copied);
}

}  // namespace
