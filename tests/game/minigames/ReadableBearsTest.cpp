// The bears of every pool minigame as a player sees them at 1280x720, on the
// real level files and pictures: tall enough, above the ground art, on a ring
// in their player's colour, with name tags on screen and clear of the HUD;
// and the goal areas drawn exactly where the win tests look, reachable past
// an opponent idling on its start place.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <string>

#include "game/flow/CharacterChoice.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerControls.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/MazeLevel.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

constexpr int kPoolLevels[] = {LEVEL_MINI1, LEVEL_MINI2, LEVEL_MINI3, LEVEL_MAZE, LEVEL_BALL, LEVEL_MINI8};
const Viewport kScreen{1280.0f, 720.0f};

// Anything at this depth or nearer is the HUD; from the second on, the
// screen-wide overlays of level changes and round ends.
constexpr float kHudDepth = 1.5f;
constexpr float kOverlayDepth = 1.8f;
// What may be drawn over the bears below the HUD: things in the air or
// carried, and the bears' own name tags.
const std::string kAboveBears[] = {"P1Indicator", "P2Indicator", "Snowball", "Coin", "Ball", "Crown"};

struct Rect {
    float x0, y0, x1, y1;
};

// The screen rectangle of a sprite's quad, as the graphics system places it.
Rect ScreenRect(const Graphics& graphics, GameObject* object) {
    const Transform* t = TransformOf(object);
    const Sprite* s = SpriteOf(object);
    const glm::mat4 viewProjection = ViewCamera::Projection(kScreen) * graphics.camera.View();
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (float dx : {-1.0f, 1.0f}) {
        for (float dy : {-1.0f, 1.0f}) {
            glm::vec4 p = viewProjection * glm::vec4(t->position.x + dx * t->scale.x * s->drawScale,
                                                     t->position.y + dy * t->scale.y * s->drawScale, s->depth, 1.0f);
            p /= p.w;
            const float x = (p.x + 1.0f) * 0.5f * kScreen.width;
            const float y = (1.0f - (p.y + 1.0f) * 0.5f) * kScreen.height;
            r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
        }
    }
    return r;
}

// The part of a sheet cell that holds the picture (alpha at least half), as
// fractions of the cell, from the committed image.
Rect OpaquePart(Graphics& graphics, const std::string& alias, int frame) {
    const Sheet sheet = graphics.textures.SheetByAlias(alias);
    const std::string path = std::string(PELLMIRE_SOURCE_DIR) + "/Assets/textures/" + alias + ".png";
    int w = 0, h = 0, comp = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &comp, 4);
    EXPECT_NE(pixels, nullptr) << path;
    if (!pixels) return {0, 0, 1, 1};
    const int cw = w / sheet.cols;
    const int ch = h / sheet.rows;
    const int cx = (frame % sheet.cols) * cw;
    const int cy = (frame / sheet.cols) * ch;
    int x0 = cw, y0 = ch, x1 = -1, y1 = -1;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            if (pixels[4 * ((cy + y) * w + cx + x) + 3] >= 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    stbi_image_free(pixels);
    return {float(x0) / float(cw), float(y0) / float(ch), float(x1) / float(cw), float(y1) / float(ch)};
}

// The world rectangle that a sprite's visible picture covers.
Rect DrawnArea(Graphics& graphics, GameObject* object) {
    const Transform* t = TransformOf(object);
    const Sprite* s = SpriteOf(object);
    const Rect part = OpaquePart(graphics, s->texture, s->frame);
    const Vec2 corner = t->position - t->scale * s->drawScale;
    const Vec2 size = t->scale * (2.0f * s->drawScale);
    return {corner.x + part.x0 * size.x, corner.y + part.y0 * size.y, corner.x + part.x1 * size.x,
            corner.y + part.y1 * size.y};
}

GameObject* Named(TestWorld& world, const std::string& name) {
    for (const auto& [id, object] : world.factory->Objects())
        if (object->alive && object->name == name) return object;
    return nullptr;
}

// Each pairing of skins a match can have (the two players may pick the same).
struct SkinPair {
    const char* p1;
    const char* p2;
};
constexpr SkinPair kSkinPairs[] = {{"pinkBear", "purpleBear"}, {"yellowBear", "greenBear"}, {"pinkBear", "pinkBear"}};

}  // namespace

TEST(ReadableBears, EveryMinigameDrawsItsBearsTallAboveTheGroundOnTheirRings) {
    for (int levelId : kPoolLevels) {
        for (const SkinPair& skins : kSkinPairs) {
            SCOPED_TRACE(testing::Message() << "level " << levelId << ", " << skins.p1 << " and " << skins.p2);
            TestWorld world;
            characterChoice().p1Character = skins.p1;
            characterChoice().p2Character = skins.p2;
            testing_support::EnterAndPlay<IGameLevel>(world, levelId);
            characterChoice().Reset();
            PlayerManager* players = PlayerManager::Instance();
            ASSERT_NE(players, nullptr);

            float groundTop = 0.0f;  // the nearest sprite that must stay under the bears
            std::string groundName;
            for (const auto& [id, object] : world.factory->Objects()) {
                const Sprite* sprite = SpriteOf(object);
                if (!object->alive || !sprite || sprite->depth >= kHudDepth) continue;
                if (object->type == PLAYER1 || object->type == PLAYER2) continue;
                if (object->name == "P1Shadow" || object->name == "P2Shadow") continue;
                if (std::find(std::begin(kAboveBears), std::end(kAboveBears), object->name) != std::end(kAboveBears))
                    continue;
                if (sprite->depth > groundTop) {
                    groundTop = sprite->depth;
                    groundName = object->name;
                }
            }

            for (int i = 0; i < 2; ++i) {
                const BearState& state = players->bears[static_cast<std::size_t>(i)];
                ASSERT_NE(state.sprite, nullptr);
                EXPECT_EQ(state.sprite->texture, i == 0 ? skins.p1 : skins.p2);
                EXPECT_EQ(TransformOf(state.bear)->scale, Vec2(0.5f, 0.5f)) << "the body keeps its size";

                const Rect quad = ScreenRect(*world.graphics, state.bear);
                const Rect art = OpaquePart(*world.graphics, state.sprite->texture, state.sprite->frame);
                EXPECT_GE((quad.y1 - quad.y0) * (art.y1 - art.y0), 28.0f) << "bear " << i + 1 << " drawn too small";

                const Sprite* ring = SpriteOf(state.shadow);
                const Sprite* marker = SpriteOf(state.marker);
                ASSERT_TRUE(ring && marker);
                EXPECT_EQ(ring->texture, i == 0 ? "PlayerRing1" : "PlayerRing2");
                EXPECT_GT(ring->depth, groundTop) << groundName << " covers the ring";
                EXPECT_GT(state.sprite->depth, ring->depth);
                EXPECT_GT(marker->depth, state.sprite->depth);
                EXPECT_LT(marker->depth, kHudDepth);
            }
        }
    }
}

// The tag's letters take about 45% of its height: 32 px of tag give 14 px
// capitals.
TEST(ReadableBears, NameTagsStayWholeOnScreenClearOfTheHud) {
    const Vec2 places[] = {{-18.9f, -11.4f}, {18.9f, -11.4f}, {0.0f, -11.4f}, {-18.9f, 11.4f},
                           {18.9f, 11.4f},   {0.0f, 0.0f},     {-3.0f, -9.0f}};
    for (int levelId : kPoolLevels) {
        for (const Vec2& at : places) {
            SCOPED_TRACE(testing::Message() << "level " << levelId << ", bear at (" << at.x << ", " << at.y << ")");
            TestWorld world;
            testing_support::EnterAndPlay<IGameLevel>(world, levelId);
            PlayerManager* players = PlayerManager::Instance();
            ASSERT_NE(players, nullptr);
            TransformOf(players->Bear(Player::One))->position = at;
            world.Step();

            const Rect tag = ScreenRect(*world.graphics, players->bears[0].marker);
            EXPECT_GE(tag.y1 - tag.y0, 32.0f);
            EXPECT_GE(tag.x0, 0.0f);
            EXPECT_LE(tag.x1, kScreen.width);
            EXPECT_LE(tag.y1, kScreen.height);
            EXPECT_GE(tag.y0, 0.11f * kScreen.height - 0.5f) << "the tag reaches into the HUD's band";
            for (const auto& [id, object] : world.factory->Objects()) {
                const Sprite* sprite = SpriteOf(object);
                if (!object->alive || !sprite || sprite->depth < kHudDepth || sprite->depth >= kOverlayDepth ||
                    IsHidden(sprite->material))
                    continue;
                if (object->name == "Tutorial") continue;  // the page, gone after the skip
                const Rect hud = ScreenRect(*world.graphics, object);
                const bool overlap = tag.x0 < hud.x1 && hud.x0 < tag.x1 && tag.y0 < hud.y1 && hud.y0 < tag.y1;
                EXPECT_FALSE(overlap) << "the tag lies under " << object->name;
            }
        }
    }
}

// Each goal's art, cut to its visible picture, is the area its rule tests: a
// bear just inside any corner of the picture wins, one just outside does not.
TEST(ReadableBears, GoalAreasAreDrawnExactlyWhereTheRulesLook) {
    struct Goal {
        int levelId;
        const char* art;
        int winner;
    };
    const Goal goals[] = {
        {LEVEL_MINI1, "Finish", PLAYER1}, {LEVEL_MINI1, "Finish", PLAYER2}, {LEVEL_MINI3, "ZoneP2", PLAYER1},
        {LEVEL_MINI3, "ZoneP1", PLAYER2}, {LEVEL_MAZE, "exitP1", PLAYER1},  {LEVEL_MAZE, "exitP2", PLAYER2},
    };
    constexpr float kIn = 0.03f;
    constexpr float kOut = 0.06f;  // the pictures' edges are soft by a pixel or so
    for (const Goal& goal : goals) {
        Rect area{};
        {
            TestWorld world;
            testing_support::EnterLevel<MinigameLevel>(world, goal.levelId);
            GameObject* art = Named(world, goal.art);
            ASSERT_NE(art, nullptr) << goal.art;
            area = DrawnArea(*world.graphics, art);
        }
        struct Probe {
            Vec2 at;
            bool wins;
        };
        Probe probes[] = {
            {{area.x0 + kIn, area.y0 + kIn}, true},  {{area.x1 - kIn, area.y0 + kIn}, true},
            {{area.x0 + kIn, area.y1 - kIn}, true},  {{area.x1 - kIn, area.y1 - kIn}, true},
            {{area.x0 - kOut, area.y0 + kIn}, false}, {{area.x1 + kOut, area.y1 - kIn}, false},
            {{area.x0 + kIn, area.y0 - kOut}, false}, {{area.x1 - kIn, area.y1 + kOut}, false},
        };
        for (const Probe& probe : probes) {
            // Player 2's maze exit runs on under player 1's corner, which
            // takes the picture's right end there.
            if (goal.levelId == LEVEL_MAZE && goal.winner == PLAYER2 && probe.at.x > 16.0f) continue;
            SCOPED_TRACE(testing::Message() << goal.art << " for player " << goal.winner - 1 << " at (" << probe.at.x
                                            << ", " << probe.at.y << ")");
            TestWorld world;
            auto* level = testing_support::EnterAndPlay<MinigameLevel>(world, goal.levelId);
            ASSERT_NE(level, nullptr);
            if (auto* maze = dynamic_cast<MazeLevel*>(level)) maze->p1HasKey = maze->p2HasKey = true;
            const int other = MinigameLevel::OtherBear(goal.winner);
            TransformOf(level->Bear(*PlayerOfType(other)))->position = {0.0f, -9.5f};
            TransformOf(level->Bear(*PlayerOfType(goal.winner)))->position = probe.at;
            world.Step();
            EXPECT_EQ(level->roundWinner, probe.wins ? goal.winner : kNoWinner);
        }
    }
}

// With the opponent idling on its start place, a bear that walks into its
// goal by the way it is drawn still gets in and wins.
TEST(ReadableBears, AnIdleOpponentOnItsStartPlaceNeverBlocksTheGoal) {
    struct Walk {
        int levelId;
        int walker;
        Vec2 from;
        int PlayerKeys::*key;
    };
    const Walk walks[] = {
        {LEVEL_MINI3, PLAYER2, {-15.0f, -1.5f}, &PlayerKeys::left},
        {LEVEL_MINI3, PLAYER2, {-15.0f, 1.5f}, &PlayerKeys::left},
        {LEVEL_MINI3, PLAYER1, {15.0f, 1.5f}, &PlayerKeys::right},
        {LEVEL_MAZE, PLAYER1, {14.1f, 11.2f}, &PlayerKeys::right},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(testing::Message() << "level " << walk.levelId << ", player " << walk.walker - 1);
        TestWorld world;
        auto* level = testing_support::EnterAndPlay<MinigameLevel>(world, walk.levelId);
        ASSERT_NE(level, nullptr);
        if (auto* maze = dynamic_cast<MazeLevel*>(level)) maze->p1HasKey = maze->p2HasKey = true;
        TransformOf(level->Bear(*PlayerOfType(walk.walker)))->position = walk.from;
        const int key = kPlayerKeys[walk.walker - PLAYER1].*walk.key;
        world.keys.Press(key);
        for (int frame = 0; frame < 120 && level->roundWinner == kNoWinner; ++frame) world.Step();
        world.keys.Release(key);
        EXPECT_EQ(level->roundWinner, walk.walker);
    }
}
