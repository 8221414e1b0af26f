// The on-screen key icons: which key each follows by its object's name and
// shows from the icon sheet, the up/pressed toggle and tints, and the snow
// animation's pace.
#include <gtest/gtest.h>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/ButtonAI.h"
#include "game/gameplay/ControlsFile.h"
#include "game/gameplay/KeyCaps.h"
#include "game/gameplay/PlayerControls.h"
#include "objects/Vocabulary.h"
#include "game/gameplay/GameplayWorld.h"

using namespace gameplay_test;

namespace {

const float* Tint(GameObject* icon) { return SpriteOf(icon)->material.tint; }
bool IsWhite(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 1 && Tint(icon)[2] == 1; }
bool IsYellow(GameObject* icon) { return Tint(icon)[0] == 1 && Tint(icon)[1] == 1 && Tint(icon)[2] == 0; }

// The icon sheet holds two cells a key: up, then pressed.
bool Pressed(GameObject* icon) { return (SpriteOf(icon)->frame & 1) != 0; }
bool Shows(GameObject* icon, int key) {
    return SpriteOf(icon)->texture == kKeyIconSheet && SpriteOf(icon)->frame / 2 == KeyCapCell(key);
}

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

        EXPECT_TRUE(Shows(icon, c.key));
        world.keys.Press(c.key);
        world.Step();
        EXPECT_TRUE(Pressed(icon));
        EXPECT_TRUE(Shows(icon, c.key));
        EXPECT_TRUE(IsYellow(icon));
        // Held: nothing more happens.
        world.Step(3);
        EXPECT_TRUE(Pressed(icon));

        world.keys.Release(c.key);
        world.Step();
        EXPECT_FALSE(Pressed(icon));
        EXPECT_TRUE(Shows(icon, c.key));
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
        EXPECT_TRUE(Pressed(icon));
        EXPECT_TRUE(Shows(icon, c.key));
        EXPECT_TRUE(IsWhite(icon));
        world.Tap(c.key);
        EXPECT_FALSE(Pressed(icon));
    }
}

// A key moved by the controls file shows on its icon, and the icon follows
// it rather than the default.
TEST(KeyIcons, IconsShowAndFollowTheKeysBoundNow) {
    BindPlayerKeys(ReadControls("p1.left = J\np2.ready = Return\n", "controls.txt").keys);
    const struct {
        const char* name;
        int key;
        int defaultKey;
    } cases[] = {{"buttonA", KeyOf('J'), KeyOf('A')}, {"buttonRCtrl", VK_RETURN, VK_CONTROL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayWorld world(LEVEL_CHOOSE_CHARACTER);
        GameObject* icon = MakeIcon(world, c.name);
        world.Step();
        EXPECT_TRUE(Shows(icon, c.key));
        world.Tap(c.defaultKey);
        EXPECT_FALSE(Pressed(icon)) << "the default key still works the icon";
        world.keys.Press(c.key);
        world.Step();
        EXPECT_TRUE(Pressed(icon));
        EXPECT_TRUE(Shows(icon, c.key));
        world.keys.Release(c.key);
        world.Step();
    }
    BindPlayerKeys(DefaultPlayerKeys());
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
    EXPECT_FALSE(Pressed(icon));
}

}  // namespace
