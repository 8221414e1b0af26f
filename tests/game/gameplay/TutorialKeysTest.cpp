// The players' keys on the tutorial pages: every cap shows the key bound
// now, so a key moved by the controls file appears on the page in place of
// its default, and the caps ride and fade with the page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/ControlsFile.h"
#include "game/gameplay/KeyCaps.h"
#include "game/gameplay/PlayerControls.h"
#include "game/gameplay/TutorialKeys.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// The tutorial panel: the object named "Tutorial" showing a page that has
// key caps (the level's other "Tutorial" objects are pictures copied from
// its first one).
GameObject* Page(TestWorld& world) {
    for (const auto& [id, object] : world.factory->Objects()) {
        const Sprite* sprite = object->name == "Tutorial" ? SpriteOf(object) : nullptr;
        for (const TutorialKeyCap& spot : TutorialKeyCaps())
            if (sprite && spot.page == sprite->texture) return object;
    }
    ADD_FAILURE() << "no tutorial panel with key caps";
    return nullptr;
}

std::vector<GameObject*> Caps(TestWorld& world) {
    std::vector<GameObject*> caps;
    for (const auto& [id, object] : world.factory->Objects())
        if (object->name == "TutorialKey" && object->alive) caps.push_back(object);
    return caps;
}

// The label on the cap standing where the page's table puts `player`'s
// `action` (the nearest cap on that spot's row: a wide cap moves its row
// apart a little); "none" when no cap stands on that row.
std::string LabelAt(TestWorld& world, Player player, int PlayerKeys::*action) {
    GameObject* page = Page(world);
    const Transform* at = TransformOf(page);
    for (const TutorialKeyCap& spot : TutorialKeyCaps()) {
        if (spot.page != SpriteOf(page)->texture || spot.player != player || spot.action != action) continue;
        const Vec2 where = {at->position.x + (2.0f * spot.x - 1.0f) * at->scale.x,
                            at->position.y + (2.0f * spot.y - 1.0f) * at->scale.y};
        GameObject* nearest = nullptr;
        float distance = 1e9f;
        for (GameObject* cap : Caps(world)) {
            const Vec2 d = TransformOf(cap)->position - where;
            if (std::abs(d.y) > 1e-3f || std::abs(d.x) >= distance) continue;
            nearest = cap;
            distance = std::abs(d.x);
        }
        if (!nearest) return "none";
        if (SpriteOf(nearest)->texture != kKeyCapSheet) return "wrong sheet";
        for (int key = 0; key < 256; ++key)
            if (KeyCapCell(key) == SpriteOf(nearest)->frame) return KeyCapLabel(key);
        return "no label";
    }
    return "none";
}

class TutorialKeysTest : public ::testing::Test {
protected:
    void TearDown() override { BindPlayerKeys(DefaultPlayerKeys()); }
};

TEST_F(TutorialKeysTest, ARemappedKeyShowsOnItsMinigamesPage) {
    struct Case {
        int level;
        const char* controls;
        Player player;
        int PlayerKeys::*action;
        const char* shown;   // on the remapped action's cap
        const char* others;  // on another action's cap of the same player
        int PlayerKeys::*other;
    };
    const Case cases[] = {
        {LEVEL_MINI2, "p1.right = L", Player::One, &PlayerKeys::right, "L", "W", &PlayerKeys::up},
        {LEVEL_MINI1, "p2.up = Keypad 8", Player::Two, &PlayerKeys::up, "8", "\u2190", &PlayerKeys::left},
        // Coin rain: sideways only, player 1's keys on the page's right.
        {LEVEL_MINI8, "p1.ready = Return\np1.left = Space", Player::One, &PlayerKeys::left, "Space", "D", &PlayerKeys::right},
        {LEVEL_MAZE, "p2.down = Right Shift", Player::Two, &PlayerKeys::down, "Shift", "\u2192", &PlayerKeys::right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controls);
        const ControlsReading reading = ReadControls(c.controls, "controls.txt");
        ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
        BindPlayerKeys(reading.keys);
        TestWorld world;
        ASSERT_NE(testing_support::EnterLevel<MinigameLevel>(world, c.level), nullptr);
        world.Step(2);
        EXPECT_EQ(LabelAt(world, c.player, c.action), c.shown);
        EXPECT_EQ(LabelAt(world, c.player, c.other), c.others);
    }
}

TEST_F(TutorialKeysTest, DefaultKeysFillEveryCapOfEveryPoolPageOnItsSpot) {
    const int levels[] = {LEVEL_MINI1, LEVEL_MINI2, LEVEL_MINI3, LEVEL_MAZE, LEVEL_BALL, LEVEL_MINI8};
    for (int level : levels) {
        SCOPED_TRACE(level);
        TestWorld world;
        ASSERT_NE(testing_support::EnterLevel<MinigameLevel>(world, level), nullptr);
        world.Step(2);
        const std::string page = SpriteOf(Page(world))->texture;
        int rows = 0;
        for (const TutorialKeyCap& spot : TutorialKeyCaps()) {
            if (spot.page != page) continue;
            ++rows;
            const std::string label = LabelAt(world, spot.player, spot.action);
            EXPECT_EQ(label, KeyCapLabel(kPlayerKeys[Index(spot.player)].*spot.action)) << page;
            // One-letter caps never touch: each stands exactly on its spot.
            const Transform* at = TransformOf(Page(world));
            const Vec2 where = {at->position.x + (2.0f * spot.x - 1.0f) * at->scale.x,
                                at->position.y + (2.0f * spot.y - 1.0f) * at->scale.y};
            int onSpot = 0;
            for (GameObject* cap : Caps(world)) {
                const Vec2 d = TransformOf(cap)->position - where;
                onSpot += std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f ? 1 : 0;
            }
            EXPECT_EQ(onSpot, 1) << page << " " << label;
        }
        EXPECT_GT(rows, 0) << page << " has no key caps in the table";
        EXPECT_EQ(static_cast<int>(Caps(world).size()), rows);
    }
}

// A long key name makes a wide cap: its row moves apart so that no cap
// covers another, and keeps its middle.
TEST_F(TutorialKeysTest, WideCapsMoveTheirRowApart) {
    BindPlayerKeys(ReadControls("p1.left = Right Shift\np2.right = Return\n", "controls.txt").keys);
    TestWorld world;
    ASSERT_NE(testing_support::EnterLevel<MinigameLevel>(world, LEVEL_MINI2), nullptr);
    world.Step(2);
    const Transform* page = TransformOf(Page(world));
    const std::string texture = SpriteOf(Page(world))->texture;
    const auto worldX = [&](float fraction) { return page->position.x + (2.0f * fraction - 1.0f) * page->scale.x; };
    for (Player player : kBothPlayers) {
        SCOPED_TRACE(Number(player));
        // The lower row of the cluster, left to right, with the caps' widths
        // in world units.
        int PlayerKeys::*const actions[] = {&PlayerKeys::left, &PlayerKeys::down, &PlayerKeys::right};
        float spotX[3] = {};
        float shownX[3] = {};
        float width[3] = {};
        for (int k = 0; k < 3; ++k) {
            for (const TutorialKeyCap& spot : TutorialKeyCaps()) {
                if (spot.page != texture || spot.player != player || spot.action != actions[k]) continue;
                spotX[k] = worldX(spot.x);
                width[k] = KeyCapWidth(BoundKeys(player).*actions[k]) * spot.height * 2.0f * page->scale.y;
                const float y = page->position.y + (2.0f * spot.y - 1.0f) * page->scale.y;
                for (GameObject* cap : Caps(world))
                    if (std::abs(TransformOf(cap)->position.y - y) < 1e-4f &&
                        std::abs(TransformOf(cap)->position.x - spotX[k]) < 2.0f * width[k] &&
                        SpriteOf(cap)->frame == KeyCapCell(BoundKeys(player).*actions[k]))
                        shownX[k] = TransformOf(cap)->position.x;
            }
            ASSERT_NE(shownX[k], 0.0f) << "no cap for the row's key " << k;
        }
        for (int k = 1; k < 3; ++k)
            EXPECT_GE(shownX[k] - shownX[k - 1], 0.5f * (width[k] + width[k - 1])) << "caps " << k - 1 << " and " << k
                                                                                   << " overlap";
        const float middle = 0.5f * (shownX[0] - 0.5f * width[0] + shownX[2] + 0.5f * width[2]);
        EXPECT_NEAR(middle, 0.5f * (spotX[0] - 0.5f * width[0] + spotX[2] + 0.5f * width[2]), 1e-4f);
    }
}

TEST_F(TutorialKeysTest, CapsRideAndFadeWithThePage) {
    TestWorld world;
    ASSERT_NE(testing_support::EnterLevel<MinigameLevel>(world, LEVEL_MINI2), nullptr);
    world.Step(2);
    GameObject* page = Page(world);
    ASSERT_FALSE(Caps(world).empty());
    GameObject* cap = Caps(world).front();
    // The page slides in from below (here it is moved by hand).
    const Vec2 offset = TransformOf(cap)->position - TransformOf(page)->position;
    TransformOf(page)->position = {1.5f, 6.0f};
    world.Step();
    EXPECT_NEAR(TransformOf(cap)->position.x, 1.5f + offset.x, 1e-4f);
    EXPECT_NEAR(TransformOf(cap)->position.y, 6.0f + offset.y, 1e-4f);
    SpriteOf(page)->material.transparency = 0.25f;
    world.Step();
    for (GameObject* c : Caps(world)) EXPECT_FLOAT_EQ(SpriteOf(c)->material.transparency, 0.25f);
    // Drawn just in front of the page.
    EXPECT_GT(SpriteOf(cap)->depth, SpriteOf(page)->depth);
}

}  // namespace
