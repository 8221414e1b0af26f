// Game flow end to end on a headless engine: level switching and its black
// overlay, the logo, the main menu and its buttons, the pause menu, the round
// count and the round-end display, the behaviour pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "graphics/Sprite.h"
#include "graphics/ViewCamera.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

float OverlayAlpha(TestWorld& world) {
    Sprite* s = SpriteOf(world.logic->transition.overlay);
    return s ? s->material.transparency : -1.0f;
}

Menu* CurrentMenu(TestWorld& world) { return world.logic->currentLevel->menu; }

// A level with a pause menu, for the parts of the flow that only minigames use.
class PausableLevel : public IGameLevel {
public:
    void Load() override {
        CreateMenu(true);
        menuOpen = false;
    }
    void Update(float dt) override {
        TogglePause();
        if (menuOpen) menu->Update(dt);
        if (GameLogic::Instance()->currentLevel != this) return;
        FollowMouse();
    }
    void Initialize() override { InitializeWith(true, false); }
    int GetId() const override { return LEVEL_MINI1; }
};

// Counts its updates; optionally kills its own object during one.
class CountingBehaviour : public subAI {
public:
    explicit CountingBehaviour(int* updates_, int dieOn_ = -1) : updates(updates_), dieOn(dieOn_) {}
    void Init() override {}
    void Update(float, FrameInput*) override {
        ++*updates;
        if (*updates == dieOn) GameObjectFactory::Instance()->Destroy(Object());
    }
    subAI* Clone(AI* newOwner) const override {
        auto* c = new CountingBehaviour(updates, dieOn);
        c->owner = newOwner;
        return c;
    }
    std::string TypeName() const override { return "CountingBehaviour"; }
    int* updates;
    int dieOn;
};

void EnterMainMenu(TestWorld& world) {
    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
}

TEST(GameFlow, LogoHandsOverToTheMainMenuAfterTwoSeconds) {
    TestWorld world;
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_LOGO);
    world.StepSeconds(1.9f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_LOGO);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    EXPECT_EQ(CurrentMenu(world)->GetCurrentScreen(), SCREEN_MAIN);
    EXPECT_TRUE(world.logic->currentLevel->menuOpen);
}

TEST(GameFlow, ASwitchShowsBlackFirstAndTheLevelFullyAfterNineTenthsOfASecond) {
    TestWorld world;
    EnterMainMenu(world);
    EXPECT_FLOAT_EQ(OverlayAlpha(world), 1.0f);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(OverlayAlpha(world), 1.0f);  // held black until 0.4 s
    world.StepSeconds(0.35f);
    EXPECT_GT(OverlayAlpha(world), 0.0f);  // fading in
    EXPECT_LT(OverlayAlpha(world), 1.0f);
    EXPECT_FALSE(world.logic->transition.fadedIn);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(OverlayAlpha(world), 0.0f);
    EXPECT_TRUE(world.logic->transition.fadedIn);
}

TEST(GameFlow, MenuArrowsWrapAndEnterActsOnTheHighlightedButton) {
    TestWorld world;
    EnterMainMenu(world);
    MenuScreen* main = CurrentMenu(world)->CurrentScreen();
    ASSERT_EQ(main->buttons.size(), 5u);
    world.Tap(VK_UP);
    EXPECT_EQ(main->selected, 4);  // wrapped from the first to the last
    EXPECT_EQ(SpriteOf(main->buttons[4]->object)->frame, 27 + 6);
    world.Tap(VK_DOWN);
    EXPECT_EQ(main->selected, 0);

    // Credits, then Escape back to the main screen.
    world.Tap(VK_DOWN);
    world.Tap(VK_DOWN);
    world.Tap(VK_DOWN);
    EXPECT_EQ(main->buttons[main->selected]->name, "Credits");
    world.Tap(VK_RETURN);
    EXPECT_EQ(CurrentMenu(world)->GetCurrentScreen(), SCREEN_CREDITS);
    EXPECT_FALSE(EscapeEndsGame());
    world.Tap(VK_ESCAPE);
    EXPECT_EQ(CurrentMenu(world)->GetCurrentScreen(), SCREEN_MAIN);
    EXPECT_TRUE(EscapeEndsGame());
    EXPECT_TRUE(world.core->IsRunning());
}

TEST(GameFlow, QuitGameInTheMainMenuEndsTheProgram) {
    TestWorld world;
    EnterMainMenu(world);
    world.Tap(VK_UP);  // QuitGame is the last button
    world.Tap(VK_RETURN);
    EXPECT_FALSE(world.core->IsRunning());
}

TEST(GameFlow, MainMenuResetsTheMatch) {
    TestWorld world;
    world.logic->score = {2, 1, 3};
    world.logic->selectedLevels = {12, 13, 14};
    EnterMainMenu(world);
    EXPECT_EQ(world.logic->score.roundsPlayed, 0);
    EXPECT_EQ(world.logic->score.p1Wins + world.logic->score.p2Wins, 0);
    EXPECT_TRUE(world.logic->selectedLevels.empty());
}

TEST(GameFlow, EscapeTogglesThePauseScreenAndThePauseFlag) {
    TestWorld world;
    world.logic->AddLevel(LEVEL_MINI1, std::make_unique<PausableLevel>());
    world.logic->ChangeLevel(LEVEL_MINI1);
    world.Step();
    IGameLevel* level = world.logic->currentLevel;
    EXPECT_FALSE(GamePaused());
    world.Tap(VK_ESCAPE);
    EXPECT_TRUE(GamePaused());
    EXPECT_TRUE(level->menuOpen);
    EXPECT_FLOAT_EQ(level->menu->Screen(SCREEN_PAUSE)->alphaGoal, 1.0f);
    world.Tap(VK_ESCAPE);
    EXPECT_FALSE(GamePaused());
    EXPECT_FALSE(level->menuOpen);
    EXPECT_FLOAT_EQ(level->menu->Screen(SCREEN_PAUSE)->alphaGoal, 0.0f);

    // QuitGame in play asks first; NoQuit returns to the pause screen.
    world.Tap(VK_ESCAPE);
    world.Tap(VK_UP);
    world.Tap(VK_RETURN);
    EXPECT_EQ(level->menu->GetCurrentScreen(), SCREEN_CONFIRM_QUIT);
    EXPECT_TRUE(world.core->IsRunning());
    world.Tap(VK_RETURN);  // NoQuit is listed first on the question
    EXPECT_EQ(level->menu->GetCurrentScreen(), SCREEN_PAUSE);
    EXPECT_TRUE(GamePaused());
}

// "Main menu", below "Resume", asks first; "No" goes back to the pause
// screen, "Yes, leave" ends the match in the main menu.
TEST(GameFlow, PauseMenuLeavesTheMatchForTheMainMenuAfterAsking) {
    TestWorld world;
    world.logic->AddLevel(LEVEL_MINI1, std::make_unique<PausableLevel>());
    world.logic->score = {1, 0, 1};
    world.logic->selectedLevels = {13, 12, 14};
    world.logic->StartMatchRound(LEVEL_MINI1);
    world.Step();
    IGameLevel* level = world.logic->currentLevel;

    world.Tap(VK_ESCAPE);
    world.Tap(VK_DOWN);
    ASSERT_EQ(level->menu->CurrentScreen()->buttons[level->menu->CurrentScreen()->selected]->name, "MainMenuButton");
    world.Tap(VK_RETURN);
    EXPECT_EQ(level->menu->GetCurrentScreen(), SCREEN_CONFIRM_MAIN_MENU);
    EXPECT_FLOAT_EQ(level->menu->Screen(SCREEN_CONFIRM_MAIN_MENU)->alphaGoal, 1.0f);
    world.Tap(VK_RETURN);  // "No" is listed first on the question
    EXPECT_EQ(level->menu->GetCurrentScreen(), SCREEN_PAUSE);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MINI1);
    EXPECT_TRUE(GamePaused());

    world.Tap(VK_RETURN);  // the highlight stayed on "Main menu"
    ASSERT_EQ(level->menu->GetCurrentScreen(), SCREEN_CONFIRM_MAIN_MENU);
    world.Tap(VK_RIGHT);
    world.Tap(VK_RETURN);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    EXPECT_EQ(world.logic->score.roundsPlayed, 0);
    EXPECT_TRUE(world.logic->selectedLevels.empty());
    EXPECT_TRUE(world.core->IsRunning());
}

TEST(GameFlow, RoundWithoutAWinnerCountsTheRoundOnly) {
    TestWorld world;
    // Rounds of a match: each goes back to the board, which keeps the score.
    world.logic->round = GameLogic::RoundKind::Match;
    world.logic->RecordRoundWinner(kNoWinner);
    world.logic->round = GameLogic::RoundKind::Match;
    world.logic->RecordRoundWinner(PLAYER1);
    EXPECT_EQ(world.logic->score.roundsPlayed, 2);
    EXPECT_EQ(world.logic->score.p1Wins, 1);
    EXPECT_EQ(world.logic->score.p2Wins, 0);
    EXPECT_FALSE(world.logic->IsMatchOver());
}

// The development key hands a round to player 2 at any time; once the match
// is decided such a round leaves the score alone.
TEST(GameFlow, ARoundWonByDevelopmentKeysAfterTheMatchIsDecidedIsNotCounted) {
    TestWorld world;
    world.logic->score = {0, 3, 3};
    ASSERT_TRUE(world.logic->IsMatchOver());
    testing::internal::CaptureStdout();
    world.logic->StartMatchRound(LEVEL_MINI1);
    world.Tap(VK_HOME);
    world.StepSeconds(5.5f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(world.logic->score.p2Wins, 3);
    EXPECT_EQ(world.logic->score.roundsPlayed, 3);
    EXPECT_NE(out.find("The match is already decided; this round is not counted and the score stays\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("p2 Score3\n"), std::string::npos) << out;
}

TEST(GameFlow, RoundEndDigitsIncludeTheRoundJustWon) {
    TestWorld world;
    EnterMainMenu(world);
    world.logic->score = {1, 0, 1};
    world.logic->round = GameLogic::RoundKind::Match;  // the round of a match, so it is counted on the board
    world.logic->ShowRoundWinner(PLAYER2);
    const RoundEndDisplay& r = world.logic->roundEnd;
    ASSERT_EQ(r.p1Row.size(), 2u);
    EXPECT_EQ(SpriteOf(r.p1Row[1])->texture, "number1");
    EXPECT_EQ(SpriteOf(r.p2Row[1])->texture, "number1");
    EXPECT_EQ(SpriteOf(r.roundRow[2])->texture, "number2");  // round 2 ...
    EXPECT_EQ(SpriteOf(r.roundRow[3])->texture, "number3");  // ... of 3
    EXPECT_TRUE(r.active);
    // The main menu keeps no score of its own: no points beside the portraits.
    ASSERT_EQ(r.scoreRow.size(), 6u);
    for (GameObject* o : r.scoreRow) EXPECT_FLOAT_EQ(SpriteOf(o)->material.transparency, 0.0f);

    // While the display shows, the level stands still; after 5 s the round is counted.
    world.StepSeconds(5.2f);
    EXPECT_FALSE(world.logic->roundEnd.active);
    EXPECT_EQ(world.logic->score.p2Wins, 1);
    EXPECT_EQ(world.logic->score.roundsPlayed, 2);
}

// The overlay darkens the level behind the round-end display. A picture at the
// overlay's depth keeps the overlay off its half-transparent rim (the depth
// test rejects equal depths) and the level shines through there as a halo:
// every picture must be drawn after the overlay and lie in front of it, and
// the yellow strip behind the round label and digits it carries.
TEST(GameFlow, RoundEndPicturesLieInFrontOfTheDarkeningOverlay) {
    TestWorld world;
    EnterMainMenu(world);
    world.logic->ShowRoundWinner(PLAYER1);
    const RoundEndDisplay& r = world.logic->roundEnd;
    const std::list<Sprite*>& drawn = world.graphics->Sprites();
    const auto drawIndex = [&](GameObject* object) {
        const auto at = std::find(drawn.begin(), drawn.end(), SpriteOf(object));
        return at == drawn.end() ? -1 : static_cast<int>(std::distance(drawn.begin(), at));
    };
    GameObject* overlay = world.logic->transition.overlay;
    ASSERT_GE(drawIndex(overlay), 0);
    std::vector<GameObject*> pictures = {r.p1Banner, r.p2Banner};
    for (const auto* row : {&r.p1Row, &r.p2Row, &r.roundRow}) pictures.insert(pictures.end(), row->begin(), row->end());
    ASSERT_EQ(pictures.size(), 11u);
    for (GameObject* picture : pictures) {
        SCOPED_TRACE(picture->name);
        EXPECT_GT(drawIndex(picture), drawIndex(overlay));
        EXPECT_GT(SpriteOf(picture)->depth, SpriteOf(overlay)->depth);
    }
    GameObject* strip = r.roundRow.back();
    ASSERT_EQ(SpriteOf(strip)->texture, "yellow");
    for (size_t i = 0; i + 1 < r.roundRow.size(); ++i) {
        EXPECT_LT(drawIndex(strip), drawIndex(r.roundRow[i]));
        EXPECT_LT(SpriteOf(strip)->depth, SpriteOf(r.roundRow[i])->depth);
    }
}

TEST(GameFlow, ZoomInKeepsTheDepthGoalOfItsFirstCall) {
    TestWorld world;
    EnterMainMenu(world);
    IGameLevel* level = world.logic->currentLevel;
    level->ZoomIn(world.logic->cursor);
    world.StepSeconds(1.0f);
    const float zoomed = world.graphics->camera.position.z;
    EXPECT_NEAR(zoomed, -20.0f, 0.5f);
    level->ZoomIn(world.logic->cursor);  // from -20: a fresh goal would be -40
    world.StepSeconds(1.0f);
    EXPECT_NEAR(world.graphics->camera.position.z, zoomed, 0.5f);
}

// A winner at the edge of the level is seen off centre: the zoomed view
// never reaches past the level, which fills a 16:9 window at rest, but
// always shows the winner, on a 4:3 window too.
TEST(GameFlow, TheWinnerZoomStaysWithinTheLevel) {
    struct Case {
        Vec2 winner;
        bool centred;  // far enough from every edge to be in the middle of the view
        int width, height;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true, 1280, 720},      {{5.0f, -3.0f}, true, 1280, 720},
        {{18.5f, 0.0f}, false, 1280, 720},    {{-19.0f, -11.0f}, false, 1280, 720},
        {{17.0f, 11.5f}, false, 1280, 720},   {{18.5f, 0.0f}, false, 1024, 768},
        {{-19.0f, 11.0f}, false, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winner.x << ", " << c.winner.y << " on " << c.width << "x" << c.height);
        TestWorld world;
        world.graphics->SetWindow(nullptr, c.width, c.height);
        EnterMainMenu(world);
        IGameLevel* level = world.logic->currentLevel;
        TransformOf(world.logic->cursor)->position = c.winner;
        level->ZoomIn(world.logic->cursor);
        world.StepSeconds(1.5f);
        const Vec3 camera = world.graphics->camera.position;
        const Viewport& viewport = world.graphics->GetViewport();
        const Vec2 rest = ViewCamera::VisibleHalfSize(viewport, 0.0f);
        const Vec2 zoomed = ViewCamera::VisibleHalfSize(viewport, camera.z);
        ASSERT_LT(zoomed.y, rest.y * 0.5f) << "zoomed in";
        EXPECT_LE(std::fabs(camera.x) + zoomed.x, rest.y * 16.0f / 9.0f + 0.05f);
        EXPECT_LE(std::fabs(camera.y) + zoomed.y, rest.y + 0.05f);
        EXPECT_LE(std::fabs(c.winner.x - camera.x), zoomed.x) << "the winner is in the picture";
        EXPECT_LE(std::fabs(c.winner.y - camera.y), zoomed.y);
        if (c.centred) {
            EXPECT_NEAR(camera.x, c.winner.x, 0.05f);
            EXPECT_NEAR(camera.y, c.winner.y, 0.05f);
        }
    }
}

TEST(GameFlow, BehaviourPassSkipsDeadOwnersAndDropsThemAfterTheWalk) {
    TestWorld world;
    EnterMainMenu(world);
    int aUpdates = 0, bUpdates = 0;
    GameObject* a = world.factory->CreateObject(0, "a");
    GameObject* b = world.factory->CreateObject(0, "b");
    world.factory->AddComponentAndRegister(a, CT_AI, new AI(new CountingBehaviour(&aUpdates, 2)));
    world.factory->AddComponentAndRegister(b, CT_AI, new AI(new CountingBehaviour(&bUpdates)));
    for (GameObject* o : {a, b}) {
        o->InitializeComponents();
        o->SetAlive(true);
    }
    const size_t listed = world.logic->aiComponents.size();
    world.Step(2);  // a kills itself during its second update
    EXPECT_EQ(world.logic->aiComponents.size(), listed);
    world.Step();
    EXPECT_EQ(aUpdates, 2);
    EXPECT_EQ(bUpdates, 3);
    EXPECT_EQ(world.logic->aiComponents.size(), listed - 1);

    GamePaused() = true;  // paused: nobody is updated
    world.Step(3);
    EXPECT_EQ(bUpdates, 3);
}

TEST(GameFlow, PlusIconsAndScoreDigitsAreCopiesOfTheFirstTutorialObject) {
    TestWorld world;
    world.logic->AddLevel(LEVEL_MINI1, std::make_unique<PausableLevel>());
    world.logic->ChangeLevel(LEVEL_MINI1);
    IGameLevel* level = world.logic->currentLevel;
    for (const char* texture : {"ForestMazeTutorial", "CrownTutorial"}) {
        GameObject* panel = CreatePicture("Tutorial", "Tutorial", texture, 0.0f, 0.0f, 10.0f, 6.0f, 1.5f, 1.0f);
        level->objects.push_back(panel);
    }
    world.logic->score = {2, 1, 3};

    level->CreatePlusIcons();
    level->CreateScoreDisplay();
    ASSERT_EQ(level->plusIcons.size(), 3u);
    const char* plus[] = {"plus1", "plus2", "plus3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SpriteOf(level->plusIcons[i])->texture, plus[i]);
        EXPECT_FLOAT_EQ(SpriteOf(level->plusIcons[i])->material.transparency, 0.0f);
    }
    ASSERT_NE(level->scoreP1, nullptr);
    EXPECT_EQ(level->scoreP1->name, "ScoreP1");
    EXPECT_EQ(SpriteOf(level->scoreP1)->texture, "number2");
    EXPECT_EQ(SpriteOf(level->scoreP2)->texture, "number1");
    EXPECT_EQ(TransformOf(level->scoreP2)->position, Vec2(0.65f, -11.0f));
    EXPECT_EQ(TransformOf(level->scoreP2)->scale, Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(SpriteOf(level->scoreP1)->depth, 1.62f);
}

TEST(GameFlow, JumpsToLevelsThatDoNotExistChangeNothing) {
    // The game's table with the editor's row left without its class.
    std::vector<LevelRow> rows(LevelTable().begin(), LevelTable().end());
    for (LevelRow& row : rows)
        if (row.id == LEVEL_EDITOR) row.create = nullptr;
    TestWorld world(rows);
    EnterMainMenu(world);
    testing::internal::CaptureStdout();
    world.Tap(VK_F7);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    EXPECT_FALSE(GamePaused());
    EXPECT_NE(out.find("no level with id 22"), std::string::npos);
    EXPECT_EQ(world.logic->GetLevel(22), nullptr);
}

}  // namespace

namespace {

// The round end of a level reached one way or another: where the game goes
// 5 s after the display came up.
TEST(GameFlow, ARoundEndsOnTheBoardOnlyWhenAMatchStartedIt) {
    struct Case {
        const char* what;
        bool byBoard;
        int after;
    };
    const Case cases[] = {
        {"started by the board", true, LEVEL_SELECTION},
        {"started by a development key", false, LEVEL_MAIN_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        EnterMainMenu(world);
        if (c.byBoard) {
            world.logic->StartMatchRound(LEVEL_MINI1);
        } else {
            world.Tap(VK_F1);
        }
        ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MINI1);
        world.logic->ShowRoundWinner(PLAYER1);
        world.StepSeconds(5.2f);
        EXPECT_EQ(world.logic->GetCurrentLevelId(), c.after);
        if (c.after == LEVEL_SELECTION) {
            EXPECT_EQ(world.logic->score.p1Wins, 1);
        } else {
            EXPECT_EQ(world.logic->score.roundsPlayed, 0) << "no match goes on";
        }
    }
}

}  // namespace
