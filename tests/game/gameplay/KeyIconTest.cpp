// The on-screen key icons: which key each follows by its object's name, the
// frame toggle and tints, and the snow animation's pace.
#include <gtest/gtest.h>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/ButtonAI.h"
#include "objects/Vocabulary.h"
#include "game/gameplay/GameplayWorld.h"

using namespace gameplay_test;

namespace {

const float* Tint(GameObject* icon) { return SpriteOf(icon)->material.tint; }
bool IsWhite(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 1 && Tint(icon)[2] == 1; }
bool IsYellow(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 1 && Tint(icon)[2] == 0; }

GameObject* MakeIcon(GameplayWorld& world, const char* name) {
    return world.Make({ICEBLOCK, name, {}, {1, 1}, {}, -1}, new ButtonAI());
}

struct IconCase {
    const char* name;
    int key;
};

TEST(KeyIcons, ChoiceIconsFlipOnPressAndReleaseOfTheirOwnKey) {
    const IconCase cases[] = {
        {"buttonA", KeyOf('A')},
        {"buttonD", KeyOf('D')},
        {"buttonLeft", VK_LEFT},
        {"buttonRight", VK_RIGHT},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayWorld world(LEVEL_CHOOSE_CHARACTER);
        GameObject* icon = MakeIcon(world, c.name);
        GameObject* other = MakeIcon(world, "buttonOther");
        world.Step();

        world.keys.Press(c.key);
        world.Step();
        EXPECT_EQ(SpriteOf(icon)->frame, 1);
        EXPECT_TRUE(IsYellow(icon));
        // Held: nothing more happens.
        world.Step(3);
        EXPECT_EQ(SpriteOf(icon)->frame, 1);

        world.keys.Release(c.key);
        world.Step();
        EXPECT_EQ(SpriteOf(icon)->frame, 0);
        EXPECT_TRUE(IsWhite(icon));
        // An icon of another name ignores the key.
        EXPECT_EQ(SpriteOf(other)->frame, 0);
    }
}

TEST(KeyIcons, TintKeepsTheSpritesTransparency) {
    GameplayWorld world(LEVEL_CHOOSE_CHARACTER);
    GameObject* icon = MakeIcon(world, "buttonA");
    SpriteOf(icon)->material.transparency = 0.5f;
    world.keys.Press(KeyOf('A'));
    world.Step();
    EXPECT_TRUE(IsYellow(icon));
    EXPECT_EQ(Tint(icon)[3], 0.5f);
}

TEST(KeyIcons, ReadyIconsFlipOnPressOnly) {
    const IconCase cases[] = {{"buttonSpace", VK_SPACE}, {"buttonRCtrl", VK_CONTROL}};
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayWorld world(LEVEL_CHOOSE_CHARACTER);
        GameObject* icon = MakeIcon(world, c.name);
        world.Tap(c.key);
        EXPECT_EQ(SpriteOf(icon)->frame, 1);
        EXPECT_TRUE(IsWhite(icon));
        world.Tap(c.key);
        EXPECT_EQ(SpriteOf(icon)->frame, 0);
    }
}

TEST(KeyIcons, SnowAnimationStepsEveryThirdOfASecond) {
    GameplayWorld world(LEVEL_CHOOSE_CHARACTER);
    GameObject* snow = MakeIcon(world, "snow_ani");
    GameObject* icon = MakeIcon(world, "buttonA");
    // The first step waits for the initial half second.
    world.StepSeconds(0.45f);
    EXPECT_EQ(SpriteOf(snow)->frame, 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(SpriteOf(snow)->frame, 1);
    // Then one step per 0.3 s, wrapping after six frames.
    world.StepSeconds(0.3f * 6);
    EXPECT_EQ(SpriteOf(snow)->frame, 1);
    EXPECT_EQ(SpriteOf(icon)->frame, 0);
}

}  // namespace
