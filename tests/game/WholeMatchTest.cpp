// A whole match as two players would play it, on the headless engine with
// every real level and level file: logo, main menu, "Play", both bears ready,
// three rounds on the shuffle board, the podium and back to the main menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

constexpr int kSecond = 60;  // frames

// Steps until `done` holds or `seconds` of game time pass; false on timeout.
template <class Done>
bool StepUntil(TestWorld& world, float seconds, Done done) {
    for (int frame = 0; frame < static_cast<int>(seconds * kSecond); ++frame) {
        if (done()) return true;
        world.Step();
    }
    return done();
}

// Holds `key` for a few frames, as a player's press would.
void Press(TestWorld& world, int key) {
    world.keys.Press(key);
    world.Step(3);
    world.keys.Release(key);
    world.Step(3);
}

// Player 1 walks to the crown (down to its row first, clear of the trees, then
// right) and holds it until the rule gives the round.
void WinTheCrownForPlayerOne(TestWorld& world, MinigameLevel& level) {
    GameObject* crown = nullptr;
    for (GameObject* object : level.objects)
        if (object && object->type == JEWEL) crown = object;
    ASSERT_NE(crown, nullptr);
    const Vec2 goal = TransformOf(crown)->position;
    const bool won = StepUntil(world, 40.0f, [&] {
        const Transform* bear = TransformOf(level.Bear(Player::One));
        if (!bear) return false;
        const bool below = bear->position.y < goal.y - 0.2f;
        world.keys.Release(KeyOf('S'));
        world.keys.Release(KeyOf('D'));
        if (below) world.keys.Press(KeyOf('S'));
        else if (bear->position.x < goal.x - 0.3f) world.keys.Press(KeyOf('D'));
        return world.logic->roundEnd.active;
    });
    world.keys.ReleaseAll();
    EXPECT_TRUE(won) << "player 1 did not win the crown";
}

// Plays the current minigame to its round end; returns the winner's type.
int PlayRound(TestWorld& world) {
    auto* level = dynamic_cast<MinigameLevel*>(world.logic->currentLevel);
    EXPECT_NE(level, nullptr) << "level " << world.logic->GetCurrentLevelId() << " is not a minigame";
    if (!level) return 0;
    Press(world, KeyOf('R'));  // skip the tutorial and the start words
    world.Step(kSecond);
    if (level->GetId() == LEVEL_MINI2) {
        WinTheCrownForPlayerOne(world, *level);
        return PLAYER1;
    }
    // Where a scripted win is impractical, the development shortcut hands
    // the round to player 2.
    Press(world, VK_HOME);
    EXPECT_TRUE(world.logic->roundEnd.active);
    return PLAYER2;
}

TEST(WholeMatch, FromTheMainMenuThroughThreeRoundsAndThePodiumBackToTheMainMenu) {
    TestWorld world;
    GameLogic& logic = *world.logic;
    auto* board = static_cast<LevelSelection*>(logic.levels.at(LEVEL_SELECTION).get());

    ASSERT_TRUE(StepUntil(world, 5.0f, [&] { return logic.GetCurrentLevelId() == LEVEL_MAIN_MENU; }));
    world.Step(kSecond);
    Press(world, VK_RETURN);  // "Play"
    ASSERT_EQ(logic.GetCurrentLevelId(), LEVEL_CHOOSE_CHARACTER);
    world.Step(kSecond);
    Press(world, KeyOf('D'));  // player 1 takes the next bear
    Press(world, VK_SPACE);
    Press(world, VK_CONTROL);
    const std::string p1Skin = characterChoice().p1Character;
    const std::string p2Skin = characterChoice().p2Character;
    ASSERT_NE(p1Skin, p2Skin);
    ASSERT_TRUE(StepUntil(world, 6.0f, [&] { return logic.GetCurrentLevelId() == LEVEL_SELECTION; }));

    const std::vector<int> drawn = logic.selectedLevels;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);

    int p1Wins = 0, p2Wins = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1) + ", level " + std::to_string(drawn[round]));
        EXPECT_EQ(SpriteOf(board->roundNum)->texture, "number" + std::to_string(round + 1));
        ASSERT_TRUE(StepUntil(world, 20.0f, [&] { return logic.GetCurrentLevelId() != LEVEL_SELECTION; }));
        ASSERT_EQ(logic.GetCurrentLevelId(), drawn[round]);
        (PlayRound(world) == PLAYER1 ? p1Wins : p2Wins) += 1;
        ASSERT_TRUE(StepUntil(world, 12.0f, [&] { return logic.GetCurrentLevelId() == LEVEL_SELECTION; }));
        EXPECT_EQ(logic.score.p1Wins, p1Wins);
        EXPECT_EQ(logic.score.p2Wins, p2Wins);
        EXPECT_EQ(logic.score.roundsPlayed, round + 1);
    }

    // The podium: the overall winner's banner and bear on the top step.
    world.Step();
    ASSERT_TRUE(logic.IsMatchOver());
    const bool p1Champion = p1Wins > p2Wins;
    EXPECT_EQ(SpriteOf(board->cards[0].first)->texture, p1Champion ? "Player1Win" : "Player2Win");
    GameObject* top = nullptr;
    for (const auto& [id, object] : world.factory->Objects())
        if (object->alive && object->name == "first") top = object;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(SpriteOf(top)->texture, p1Champion ? p1Skin : p2Skin);

    ASSERT_TRUE(StepUntil(world, 10.5f, [&] { return logic.GetCurrentLevelId() == LEVEL_MAIN_MENU; }));
    EXPECT_EQ(logic.score.roundsPlayed, 0);
    EXPECT_TRUE(logic.selectedLevels.empty());
    EXPECT_TRUE(board->remaining.empty());
}

}  // namespace
