// The shuffle board between rounds and the podium after the third, on a
// headless engine with the real "lvlseltest" board. Stand-in levels take the
// minigames' ids, so the rounds are decided by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "effects/EmitterComp.h"
#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// Takes a minigame's id and does nothing but the development keys, as the
// real minigames do last in every frame.
class StandInMinigame : public IGameLevel {
public:
    // Keeps the drawn minigame's id so that GetId reports it. Load does nothing and Update runs
    // only the development keys, so a round ends only when the test calls RecordRoundWinner.
    explicit StandInMinigame(int id_) : id(id_) {}
    void Load() override {}
    void Update(float) override { DebugKeys(); }
    void Initialize() override { InitializeWith(true, false); }
    int GetId() const override { return id; }
    int id;
};

void AddStandInMinigames(TestWorld& world) {
    for (const LevelRow& row : world.logic->Table())
        if (row.inPool) world.logic->AddLevel(row.id, std::make_unique<StandInMinigame>(row.id));
}

LevelSelection* Board(TestWorld& world) { return static_cast<LevelSelection*>(world.logic->levels.at(LEVEL_SELECTION).get()); }

// An object without a sprite reads as an empty texture name, which matches no icon or banner the
// tests expect.
std::string TextureOf(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->texture : "";
}

// A missing sprite gives -1, which fails both the 0 and the 1 alpha checks instead of passing one
// of them.
float AlphaOf(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->material.transparency : -1.0f;
}

// Only live objects count. The first live object with the name, in the factory's order, is
// returned; if there is none, the result is null.
GameObject* FindObject(TestWorld& world, const std::string& name) {
    for (const auto& [id, object] : world.factory->Objects())
        if (object->alive && object->name == name) return object;
    return nullptr;
}

// Steps until the board hands over to a minigame (or `limit` frames pass);
// returns every icon the moving card stepped to on the way.
std::set<std::string> RunShuffle(TestWorld& world, int limit = 60 * 30) {
    std::set<std::string> shown;
    LevelSelection* board = Board(world);
    // The loop stops on the first frame after the board has handed over, so `limit` only bounds a
    // shuffle that never lands.
    for (int frame = 0; frame < limit && world.logic->GetCurrentLevelId() == LEVEL_SELECTION; ++frame) {
        world.Step();
        // A frame counts as a step when the wait counter has just been reset to zero while a step
        // interval is set.
        const bool stepped = board->sinceStep == 0.0f && board->stepThreshold > 0.0f;
        // The level check leaves out the handover frame. The landed flag adds the final card even
        // on a frame without a reset.
        if (world.logic->GetCurrentLevelId() == LEVEL_SELECTION && (stepped || board->landed))
            shown.insert(TextureOf(board->moving));
    }
    return shown;
}

TEST(LevelSelection, AMatchPlaysThreeDifferentMinigamesAndEachShuffleShowsOneFewer) {
    TestWorld world;
    AddStandInMinigames(world);
    // Stdout is captured only around ChangeLevel, because entering the board is what prints the
    // draw.
    testing::internal::CaptureStdout();
    world.logic->ChangeLevel(LEVEL_SELECTION);
    const std::string console = testing::internal::GetCapturedStdout();

    LevelSelection* board = Board(world);
    // A copy of the draw is taken here so the last check can confirm that three rounds of play
    // never changed it.
    const std::vector<int> drawn = world.logic->selectedLevels;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
    // Every drawn id must lie between 12 and 17, the ids the six pool minigames take.
    for (int id : drawn) EXPECT_TRUE(id >= 12 && id <= 17) << id;
    // The expected console text puts a comma after each of the three ids, the last one included.
    const std::string line = "MR_DEBUG is ON!\nrandomly selected levels are : " + std::to_string(drawn[0]) + "," +
                             std::to_string(drawn[1]) + "," + std::to_string(drawn[2]) + ",\n";
    EXPECT_NE(console.find(line), std::string::npos) << console;

    // The shipped board has every piece the shuffle and the podium use.
    EXPECT_EQ(board->cards.size(), 6u);
    EXPECT_EQ(board->markers.size(), 6u);
    for (GameObject* piece : {board->moving, board->highlight, board->grey2, board->levelName, board->roundNum,
                              board->roundLabel, board->colon, board->grey})
        EXPECT_NE(piece, nullptr);

    // `unplayed` starts as the board's full order and loses the drawn level each round. This makes
    // the expected icon set shrink from 6 to 5 to 4.
    std::vector<int> unplayed = board->allLevels;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
        EXPECT_EQ(TextureOf(board->roundNum), "number" + std::to_string(round + 1));
        // Played minigames carry a marker at their place on the board.
        for (int i = 0; i < round; ++i) {
            const auto place = std::find(board->allLevels.begin(), board->allLevels.end(), drawn[i]);
            // Marker i sits at the board slot of drawn[i]. For example, if drawn[0] is third in
            // allLevels, markers[0] must be at boardSlots[2].
            EXPECT_EQ(TransformOf(board->markers[i])->position, board->boardSlots[place - board->allLevels.begin()]);
            EXPECT_FLOAT_EQ(SpriteOf(board->markers[i])->material.tint[3], 1.0f);
        }

        std::set<std::string> expected;
        for (int id : unplayed) expected.insert(PoolIcon(id));
        // The shuffle must show every unplayed icon at least once and never a played one.
        EXPECT_EQ(RunShuffle(world), expected);
        EXPECT_EQ(world.logic->GetCurrentLevelId(), drawn[round]);
        unplayed.erase(std::find(unplayed.begin(), unplayed.end(), drawn[round]));
        // `remaining` must match `unplayed` in both content and order, with one work position per
        // remaining level.
        EXPECT_EQ(board->remaining, unplayed);
        EXPECT_EQ(board->workPositions.size(), unplayed.size());

        // The second round goes to player 2 and the others go to player 1. The next pass of the
        // loop expects this call to bring the board back.
        world.logic->RecordRoundWinner(round == 1 ? PLAYER2 : PLAYER1);
    }
    EXPECT_EQ(world.logic->score.roundsPlayed, 3);
    EXPECT_EQ(world.logic->selectedLevels, drawn);
}

TEST(LevelSelection, TheCardSlowsDownLandsBlinksAndShakesThenTheMinigameStarts) {
    TestWorld world;
    AddStandInMinigames(world);
    world.logic->ChangeLevel(LEVEL_SELECTION);
    LevelSelection* board = Board(world);
    const int target = world.logic->selectedLevels[0];

    // Each step waits one frame longer than the one before, up to 0.4 s.
    int steps = 0;
    int frames = 0;
    // The loop stops once a step takes 0.4 s, or after 10 s as a guard.
    while (board->stepThreshold < 0.4f && frames < 60 * 10) {
        world.Step();
        ++frames;
        if (board->sinceStep == 0.0f) ++steps;
    }
    // Growing by one 1/60 s frame per step, 0.4 s is reached after 0.4 × 60 = 24 steps. The
    // tolerance of one allows for where the growth starts.
    EXPECT_NEAR(steps, 24, 1);
    // 5.4 s is 324 frames at 60 frames per second.
    EXPECT_NEAR(frames / 60.0f, 5.4f, 0.2f);

    int landedAt = -1, shookAt = -1, countdownEnd = -1;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // The countdown is read before the step, so that a larger value after the step shows it
        // wrapped.
        const float countdown = board->startCountdown;
        world.Step();
        // On the first landed frame, the card must show the target's icon and exactly one blink
        // must run, on the highlight.
        if (landedAt < 0 && board->landed) {
            landedAt = frame;
            EXPECT_EQ(TextureOf(board->moving), PoolIcon(target));
            ASSERT_EQ(world.tweens->Blinks().size(), 1u);
            EXPECT_EQ(world.tweens->Blinks()[0]->object, board->highlight);
        }
        if (shookAt < 0 && world.graphics->camera.shaking) {
            shookAt = frame;
            // The name and grey sprites use the level id as their frame index.
            EXPECT_EQ(SpriteOf(board->levelName)->frame, target);
            EXPECT_EQ(SpriteOf(board->grey2)->frame, target);
            EXPECT_NE(world.sound->Effects().at("FXEndShake").channel, 0u);
        }
        if (board->startCountdown > countdown) {  // the countdown ran out and started over
            countdownEnd = frame;
            break;
        }
    }
    ASSERT_GE(landedAt, 0);
    ASSERT_GE(shookAt, 0);
    // 0.35 s is about 21 frames between the landing and the shake.
    EXPECT_NEAR((shookAt - landedAt) / 60.0f, 0.35f, 0.02f);
    // The countdown runs once per slow step before the landing, every frame after it.
    EXPECT_NEAR((countdownEnd - landedAt) / 60.0f, 4.45f, 0.12f);

    EXPECT_EQ(world.logic->GetCurrentLevelId(), target);
    // One drawn level has left the six, so five remain.
    EXPECT_EQ(board->remaining.size(), 5u);
}

TEST(LevelSelection, PausingFreezesTheShuffleAndItGoesOnFromTheSameCard) {
    TestWorld world;
    world.logic->ChangeLevel(LEVEL_SELECTION);
    LevelSelection* board = Board(world);
    world.Step(40);
    EXPECT_FLOAT_EQ(AlphaOf(board->roundNum), 1.0f);
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(GamePaused());
    // The round badge would stand on the pause panel's top edge.
    for (GameObject* badge : {board->roundLabel, board->colon, board->roundNum}) EXPECT_FLOAT_EQ(AlphaOf(badge), 0.0f);
    const std::string card = TextureOf(board->moving);
    // The card queued next is recorded before the pause, so the test can check that the shuffle
    // resumes with it rather than restarting.
    const int next = board->remaining[board->cardIndex];
    const float waited = board->sinceStep;
    const float interval = board->stepThreshold;

    // Two seconds of paused frames must leave the card, the wait counter and the interval exactly
    // as they were.
    world.Step(120);
    EXPECT_EQ(TextureOf(board->moving), card);
    EXPECT_EQ(board->sinceStep, waited);
    EXPECT_EQ(board->stepThreshold, interval);

    world.Tap(VK_ESCAPE);
    ASSERT_FALSE(GamePaused());
    EXPECT_FLOAT_EQ(AlphaOf(board->roundNum), 1.0f);
    int frames = 0;
    while (TextureOf(board->moving) == card && frames++ < 60) world.Step();
    EXPECT_EQ(TextureOf(board->moving), PoolIcon(next));
}

// One final score, with the banner and the podium skins it should produce.
struct PodiumCase {
    int p1Wins;
    int p2Wins;
    const char* banner;
    const char* top;     // skin on the first step
    const char* second;  // skin on the second step
};

TEST(LevelSelection, ThePodiumShowsTheOverallWinnerThenReturnsToTheMainMenu) {
    const PodiumCase cases[] = {
        {2, 1, "Player1Win", "purpleBear", "yellowBear"},
        {3, 0, "Player1Win", "purpleBear", "yellowBear"},
        {1, 2, "Player2Win", "yellowBear", "purpleBear"},
        {0, 3, "Player2Win", "yellowBear", "purpleBear"},
    };
    for (const PodiumCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1Wins) + "-" + std::to_string(c.p2Wins));
        // A fresh world per case keeps one podium from leaking into the next case.
        TestWorld world;
        // The character choice is set before the board loads, because the podium picks its skins
        // from it.
        characterChoice().p1Character = "purpleBear";
        characterChoice().p2Character = "yellowBear";
        // A roundsPlayed of 3 is what makes entering the board show the podium instead of a
        // shuffle.
        world.logic->score = {c.p1Wins, c.p2Wins, 3};
        world.logic->selectedLevels = {12, 15, 17};
        world.logic->ChangeLevel(LEVEL_SELECTION);
        LevelSelection* board = Board(world);
        // `remaining` is set after ChangeLevel but before the first Step, which builds the podium.
        board->remaining = {13, 14, 16};  // what the three rounds left
        world.Step();

        // The first card is reused as the winner's banner at (0, -6), and all other cards are
        // hidden.
        GameObject* card = board->cards[0].first;
        EXPECT_EQ(TextureOf(card), c.banner);
        EXPECT_FLOAT_EQ(AlphaOf(card), 1.0f);
        EXPECT_FLOAT_EQ(SpriteOf(card)->material.tint[3], 1.0f);  // a zero tint would blank the banner out
        EXPECT_EQ(TransformOf(card)->position, Vec2(0.0f, -6.0f));
        for (size_t i = 1; i < board->cards.size(); ++i) EXPECT_FLOAT_EQ(AlphaOf(board->cards[i].first), 0.0f);
        EXPECT_EQ(TextureOf(board->moving), "stand");
        EXPECT_EQ(TextureOf(FindObject(world, "first")), c.top);
        EXPECT_EQ(TextureOf(FindObject(world, "second")), c.second);
        // With two players the third step holds the absent log.
        EXPECT_EQ(TextureOf(FindObject(world, "third")), "absentLog");
        GameObject* sparkle = FindObject(world, "sparkle");
        ASSERT_NE(sparkle, nullptr);
        EXPECT_NE(sparkle->GetComponent(CT_EMITTER), nullptr);
        EXPECT_FLOAT_EQ(AlphaOf(FindObject(world, "realbg")), 0.0f);
        EXPECT_FLOAT_EQ(AlphaOf(FindObject(world, "foreground")), 1.0f);
        EXPECT_FLOAT_EQ(AlphaOf(board->roundNum), 0.0f);

        // The switch to the main menu must fall between 9.8 s and 10.1 s.
        world.StepSeconds(9.8f);
        EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
        world.StepSeconds(0.3f);
        EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
        // Leaving the podium empties `remaining` and sets roundsPlayed back to 0.
        EXPECT_TRUE(board->remaining.empty());
        EXPECT_EQ(world.logic->score.roundsPlayed, 0);
    }
}

TEST(LevelSelection, F10LeavesTheMatchAndTheNextMatchStartsFromAFullBoard) {
    TestWorld world;
    AddStandInMinigames(world);
    world.logic->ChangeLevel(LEVEL_SELECTION);
    LevelSelection* board = Board(world);
    // The first shuffle enters round one's minigame, and the second, after a recorded winner,
    // enters round two's.
    RunShuffle(world);
    world.logic->RecordRoundWinner(PLAYER1);
    RunShuffle(world);
    // Six levels minus the two played leaves four.
    ASSERT_EQ(board->remaining.size(), 4u);
    ASSERT_EQ(board->workPositions.size(), 4u);

    world.Tap(VK_F10);  // from the second round's minigame
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    EXPECT_TRUE(GamePaused());
    EXPECT_TRUE(board->remaining.empty());
    // Leaving the match also puts the work positions back to the home positions.
    EXPECT_EQ(board->workPositions, board->homePositions);

    const std::vector<int> previous = world.logic->selectedLevels;
    EXPECT_TRUE(previous.empty());  // the main menu started a new match
    world.logic->ChangeLevel(LEVEL_SELECTION);
    // Re-entering the board draws three levels from the full six and shows the round one badge.
    EXPECT_EQ(board->remaining.size(), 6u);
    EXPECT_EQ(world.logic->selectedLevels.size(), 3u);
    EXPECT_EQ(TextureOf(board->roundNum), "number1");
}

}  // namespace
