// Character selection end to end on a headless engine: the scene its level
// file builds, the choice keys with their step over the other player's bear,
// readiness and its markers, the countdown with its digits, sounds and blinks,
// the pause, and when the shared character record is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/LevelChooseCharacter.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/ButtonAI.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "data/TestFiles.h"
#include "objects/GameObjectFactory.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;
using TovaskEngine::testing_files::ScratchFolder;

namespace {

// Key codes for the letter keys player 1 uses to change bears.
constexpr int kA = KeyOf('A');
constexpr int kD = KeyOf('D');

// Stands in for the shuffle board: the countdown's destination, whatever the
// board itself does when it starts.
class ArrivalLevel : public IGameLevel {
public:
    // Counts its Loads, so the tests can tell that the countdown switched levels exactly once.
    // Registering it under LEVEL_SELECTION takes that id's place in the logic.
    void Load() override { ++visits; }
    void Update(float) override {}
    void Initialize() override { InitializeWith(false, false); }
    int GetId() const override { return LEVEL_SELECTION; }
    int visits = 0;
};

// The level change takes effect within the Step, so currentLevel is read afterwards. The result is
// null if the current level is not a LevelChooseCharacter.
LevelChooseCharacter* EnterSelection(TestWorld& world) {
    world.logic->ChangeLevel(LEVEL_CHOOSE_CHARACTER);
    world.Step();
    return dynamic_cast<LevelChooseCharacter*>(world.logic->currentLevel);
}

// "<no sprite>" matches no texture name, so an object without a sprite fails the comparison
// instead of being dereferenced.
std::string Texture(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->texture : "<no sprite>";
}

// -1 for a missing sprite cannot equal the 0 or 1 the tests expect and fails OnScreen's "> 0"
// test.
float Alpha(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->material.transparency : -1.0f;
}

// Drawn and inside the view.
bool OnScreen(GameObject* object) {
    // The view is taken as |x| < 22 and |y| < 13. The hidden countdown digit at (0, 5) is inside
    // it, so for that object only the alpha decides.
    Transform* t = TransformOf(object);
    return Alpha(object) > 0.0f && t && std::abs(t->position.x) < 22.0f && std::abs(t->position.y) < 13.0f;
}

// Counts the tween system's active blinks that target this object.
int BlinksOn(TestWorld& world, GameObject* object) {
    int n = 0;
    for (const auto& blink : world.tweens->Blinks()) n += blink->object == object ? 1 : 0;
    return n;
}

// Holds a key for one frame; the key is released before the next step.
void PressFor1Frame(TestWorld& world, int key) {
    // Unlike Tap, the key is seen down for exactly this one Step and is already up before the
    // next, so toggles tied to a press land on a known frame.
    world.keys.Press(key);
    world.Step();
    world.keys.Release(key);
}

// Frames from the start of the countdown to the first one that sees the
// timer below zero, stepping exactly as the engine does.
int FramesUntilBelowZero() {
    // This repeats the engine's float subtraction, because a closed form such as 3 / kFrame + 1
    // could be off by one once the repeated subtraction rounds.
    float t = 3.0f;
    int frames = 0;
    do {
        t -= TestWorld::kFrame;
        ++frames;
    } while (!(t < 0.0f));
    return frames;
}

TEST(CharacterSelection, LevelFileBuildsTheScene) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    ASSERT_NE(level, nullptr);
    const std::vector<GameObject*>& objects = level->objects;
    ASSERT_FALSE(objects.empty());
    // The first object is the menu's template: a plain backdrop.
    EXPECT_EQ(objects.front()->type, BACKGROUND);

    // Returns the index in the scene order, or -1 when no object has that name, so the ASSERT_GE
    // checks also test presence.
    const auto position = [&](const std::string& name) {
        const auto it = std::find_if(objects.begin(), objects.end(), [&](GameObject* o) { return o->name == name; });
        return it == objects.end() ? -1 : static_cast<int>(it - objects.begin());
    };
    ASSERT_GE(position("P1"), 0);
    ASSERT_GE(position("P2"), 0);
    EXPECT_EQ(SpriteOf(objects[position("P1")])->name, "player1");
    EXPECT_EQ(SpriteOf(objects[position("P2")])->name, "player2");
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(), [](GameObject* o) { return o->name == "selected"; }), 1);
    // The marker must come after both bears in scene order; the faulty-scene test shows that the
    // level reports it otherwise.
    EXPECT_GT(position("selected"), std::max(position("P1"), position("P2")));
    for (const char* icon : {"buttonA", "buttonD", "buttonLeft", "buttonRight", "buttonSpace", "buttonRCtrl", "snow_ani"})
        EXPECT_GE(position(icon), 0) << icon;

    // The countdown digit appears at (0, 5): nothing but the backdrop may cover it.
    for (GameObject* o : objects) {
        // The backdrop and particle emitters are exempt. Any other object covers the digit if (0,
        // 5) lies within its scale of its position on both axes.
        Transform* t = TransformOf(o);
        if (!t || o == objects.front() || o->type == EMITTER) continue;
        const bool covers = std::abs(t->position.x) < t->scale.x && std::abs(t->position.y - 5.0f) < t->scale.y;
        EXPECT_FALSE(covers) << o->name << " covers the countdown digit";
    }

    // Markers sit on the bears, hidden; the digit waits hidden at (0, 5).
    ASSERT_EQ(level->readyMarkers.size(), 2u);
    // Markers start at the bears' positions, with transparency 0 until a player is ready.
    EXPECT_EQ(TransformOf(level->readyMarkers[0])->position, TransformOf(level->p1Object)->position);
    EXPECT_EQ(TransformOf(level->readyMarkers[1])->position, TransformOf(level->p2Object)->position);
    EXPECT_FLOAT_EQ(Alpha(level->readyMarkers[0]), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(level->readyMarkers[1]), 0.0f);
    ASSERT_NE(level->countdownDigit, nullptr);
    EXPECT_EQ(level->countdownDigit->name, "EndTimer");
    EXPECT_EQ(TransformOf(level->countdownDigit)->position, Vec2(0.0f, 5.0f));
    EXPECT_FALSE(OnScreen(level->countdownDigit));
    EXPECT_EQ(level->menu->GetCurrentScreen(), SCREEN_CHARACTER_SELECTION);
}

// Choice indices map to pinkBear 0, greenBear 1, purpleBear 2 and yellowBear 3. The choices
// survive leaving and re-entering the level, while readiness starts over on each entry.
TEST(CharacterSelection, FreshRunShowsPinkAndGreenAndLaterMatchesKeepThePicks) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    EXPECT_EQ(Texture(level->p1Object), "pinkBear");
    EXPECT_EQ(Texture(level->p2Object), "greenBear");

    world.Tap(kD);  // 0 -> 1 is taken by player 2 -> 2
    EXPECT_EQ(Texture(level->p1Object), "purpleBear");

    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
    level = EnterSelection(world);
    EXPECT_EQ(Texture(level->p1Object), "purpleBear");
    EXPECT_EQ(Texture(level->p2Object), "greenBear");
    EXPECT_FALSE(level->IsP1Ready());
    EXPECT_FALSE(level->IsP2Ready());
}

TEST(CharacterSelection, ChoiceKeysWrapAndStepOverTheOtherPlayersBear) {
    struct Case {
        int p1, p2, key;
        int wantP1, wantP2;
        const char* line;
    };
    // Each move steps one place, wraps between 0 and 3, and steps once more if it lands on the
    // other player's bear. For example, p1 at 0 pressing A goes to -1, wraps to 3, finds player 2
    // there and moves on to 2. Similarly, p2 at 1 pressing Left lands on p1's 0 and wraps to 3.
    const Case cases[] = {
        {2, 3, kD, 0, 3, "P1 :pinkBear\n"},        // past the end, over nobody
        {0, 3, kA, 2, 3, "P1 :purpleBear\n"},      // wraps back onto player 2, steps once more
        {1, 2, kD, 3, 2, "P1 :yellowBear\n"},      // over player 2 in the middle
        {1, 0, VK_RIGHT, 1, 2, "P2 :purpleBear\n"}, // player 2 over player 1
        {0, 1, VK_LEFT, 0, 3, "P2 :yellowBear\n"}, // back over player 1 and round the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestWorld world;
        // The level is fetched before entry so the choices can be planted; entering does not reset
        // them.
        auto* level = dynamic_cast<LevelChooseCharacter*>(world.logic->GetLevel(LEVEL_CHOOSE_CHARACTER));
        ASSERT_NE(level, nullptr);
        level->p1Choice = c.p1;  // as a previous match left them
        level->p2Choice = c.p2;
        EnterSelection(world);
        testing::internal::CaptureStdout();
        world.Tap(c.key);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(level->p1Choice, c.wantP1);
        EXPECT_EQ(level->p2Choice, c.wantP2);
        EXPECT_EQ(Texture(level->p1Object), characterNames[c.wantP1]);
        EXPECT_EQ(Texture(level->p2Object), characterNames[c.wantP2]);
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        // Each accepted move plays the select sound once.
        EXPECT_EQ(world.EffectPlays("FXSelectCharacter"), 1);
    }
}

// Space toggles player 1 and Ctrl toggles player 2, with the ready sound on every toggle. While
// player 1 is ready, A and D neither move the choice nor play the select sound. Player 2 still
// moves from 1 to 2. Once player 1 withdraws, D moves from 0 to the free 1.
TEST(CharacterSelection, ReadyPlayersKeepTheirBearAndSpaceAndCtrlAlwaysToggle) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    world.Tap(VK_SPACE);
    EXPECT_TRUE(level->IsP1Ready());
    EXPECT_FLOAT_EQ(Alpha(level->readyMarkers[0]), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(level->readyMarkers[1]), 0.0f);
    EXPECT_EQ(world.EffectPlays("FXCharacterSelect"), 1);

    world.Tap(kA);
    world.Tap(kD);
    EXPECT_EQ(level->p1Choice, 0);
    EXPECT_EQ(world.EffectPlays("FXSelectCharacter"), 0);
    world.Tap(VK_RIGHT);  // player 2 is still choosing
    EXPECT_EQ(level->p2Choice, 2);

    world.Tap(VK_SPACE);
    EXPECT_FALSE(level->IsP1Ready());
    EXPECT_FLOAT_EQ(Alpha(level->readyMarkers[0]), 0.0f);
    world.Tap(kD);
    EXPECT_EQ(level->p1Choice, 1);
    EXPECT_EQ(world.EffectPlays("FXCharacterSelect"), 2);
}

GameObject* Named(LevelChooseCharacter* level, const std::string& name) {
    for (GameObject* o : level->objects)
        if (o->name == name) return o;
    return nullptr;
}

bool IsRed(GameObject* icon) {
    const float* tint = SpriteOf(icon)->material.tint;
    // Red means a tint of exactly (1, 0, 0), the exact float values.
    return tint[0] == 1.0f && tint[1] == 0.0f && tint[2] == 0.0f;
}

// The icons, the snowflake and the bears' idle steps read the level's flags.
TEST(CharacterSelection, IconsSnowflakeAndBearsShowWhoIsReady) {
    // idles steps 30 frames and reports whether the bear's sprite frame ever changed. Being ready
    // stops that bear's idle steps, turns its key icon red and, once both are ready, sets the
    // snowflake's frame interval to 0.07.
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    GameObject* a = Named(level, "buttonA");
    GameObject* left = Named(level, "buttonLeft");
    GameObject* snow = Named(level, "snow_ani");
    ASSERT_TRUE(a && left && snow);
    AI* snowAI = snow->Get<AI>(CT_AI);
    ASSERT_NE(snowAI, nullptr);
    auto* snowflake = dynamic_cast<ButtonAI*>(snowAI->behaviour);
    ASSERT_NE(snowflake, nullptr);
    const auto idles = [&](GameObject* bear) {
        const int before = SpriteOf(bear)->frame;
        bool moved = false;
        for (int i = 0; i < 30; ++i) {
            world.Step();
            moved = moved || SpriteOf(bear)->frame != before;
        }
        return moved;
    };
    EXPECT_TRUE(idles(level->p1Object));

    world.Tap(VK_SPACE);
    // The icons are checked one Step after the tap.
    world.Step();
    EXPECT_TRUE(IsRed(a));
    EXPECT_FALSE(IsRed(left));
    EXPECT_FALSE(idles(level->p1Object));
    EXPECT_TRUE(idles(level->p2Object));

    world.Tap(VK_CONTROL);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(IsRed(left));
    EXPECT_FALSE(idles(level->p2Object));
    EXPECT_FLOAT_EQ(snowflake->frameInterval, 0.07f);
}

TEST(CharacterSelection, CountdownShowsEachDigitWithOneSoundAndSwitchesOnceBelowZero) {
    TestWorld world;
    // The level is handed to the logic through unique_ptr, and the raw pointer is kept only to
    // read visits.
    auto* board = new ArrivalLevel();
    world.logic->AddLevel(LEVEL_SELECTION, std::unique_ptr<IGameLevel>(board));
    LevelChooseCharacter* level = EnterSelection(world);
    world.Tap(VK_SPACE);
    PressFor1Frame(world, VK_CONTROL);  // both ready from this frame on
    GameObject* digit = level->countdownDigit;
    EXPECT_FALSE(OnScreen(digit));
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 0);

    // "3" only sounds; "2" and "1" also blink briefly as they appear.
    struct Mark {
        int frame;  // countdown frames run so far
        const char* texture;
        int sounds;
        int blinks;
    };
    // Frames count from the Step after both became ready. "3" shows for frames 1 to 60, "2" from
    // 61 and "1" from 121. Sound and blink counts are totals for the visit: one sound for each
    // digit, and a blink for "2" and "1" only.
    const Mark marks[] = {{1, "number3", 1, 0},   {60, "number3", 1, 0},  {61, "number2", 2, 1},
                          {120, "number2", 2, 1}, {121, "number1", 3, 2}, {179, "number1", 3, 2}};
    int frames = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.frame);
        world.Step(m.frame - frames);
        frames = m.frame;
        EXPECT_EQ(Texture(digit), m.texture);
        EXPECT_EQ(world.EffectPlays("FXReadySetSound"), m.sounds);
        EXPECT_EQ(BlinksOn(world, digit), m.blinks);
        EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_CHOOSE_CHARACTER);
    }

    // The switch must happen on the very frame the timer first goes below zero. One frame earlier,
    // the level is still selection and the board has not been loaded.
    const int lastFrame = FramesUntilBelowZero();
    world.Step(lastFrame - 1 - frames);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_CHOOSE_CHARACTER);
    EXPECT_EQ(board->visits, 0);
    world.Step();
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
    EXPECT_EQ(board->visits, 1);
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 3);
}

// Withdrawing resets endTimer to 3 and hides the digit and player 2's marker, and the timer stays
// at 3 while one player is choosing. On the rerun, sounds and blinks already given for a digit in
// this visit are not repeated. Only "1", reached for the first time, adds a sound and a blink.
TEST(CharacterSelection, WithdrawingStopsTheCountdownAndTheRerunDoesNotRepeatSounds) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    world.Tap(VK_SPACE);
    PressFor1Frame(world, VK_CONTROL);
    world.StepSeconds(1.5f);
    EXPECT_EQ(Texture(level->countdownDigit), "number2");
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 2);

    PressFor1Frame(world, VK_CONTROL);  // player 2 withdraws
    EXPECT_FALSE(level->IsP2Ready());
    EXPECT_FLOAT_EQ(level->endTimer, 3.0f);
    EXPECT_FALSE(OnScreen(level->countdownDigit));
    EXPECT_FALSE(OnScreen(level->readyMarkers[1]));
    world.StepSeconds(0.5f);  // nothing counts while one is choosing
    EXPECT_FLOAT_EQ(level->endTimer, 3.0f);
    EXPECT_FALSE(OnScreen(level->countdownDigit));

    PressFor1Frame(world, VK_CONTROL);
    world.Step();
    EXPECT_EQ(Texture(level->countdownDigit), "number3");
    EXPECT_TRUE(OnScreen(level->countdownDigit));
    world.StepSeconds(1.0f);
    EXPECT_EQ(Texture(level->countdownDigit), "number2");
    EXPECT_TRUE(OnScreen(level->countdownDigit));
    // "3" and "2" were heard (and "2" blinked) earlier in this visit.
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 2);
    EXPECT_EQ(BlinksOn(world, level->countdownDigit), 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Texture(level->countdownDigit), "number1");
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 3);  // "1" is heard for the first time
    EXPECT_EQ(BlinksOn(world, level->countdownDigit), 2);
}

// While paused, no key changes readiness or choices, and the timer holds still. Four seconds is
// longer than the whole countdown, so staying on this level proves it froze. The first Step after
// unpausing lowers the timer again.
TEST(CharacterSelection, PauseMenuFreezesKeysAndCountdown) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    world.Tap(VK_SPACE);
    world.Tap(VK_CONTROL);
    world.StepSeconds(0.5f);
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(GamePaused());
    EXPECT_EQ(level->menu->GetCurrentScreen(), SCREEN_PAUSE);
    const float frozen = level->endTimer;

    for (int key : {int{VK_SPACE}, int{VK_CONTROL}, kA, kD}) world.Tap(key);
    world.StepSeconds(4.0f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_CHOOSE_CHARACTER);
    EXPECT_TRUE(level->IsP1Ready());
    EXPECT_TRUE(level->IsP2Ready());
    EXPECT_EQ(level->p1Choice, 0);
    EXPECT_FLOAT_EQ(level->endTimer, frozen);

    world.Tap(VK_ESCAPE);
    EXPECT_FALSE(GamePaused());
    world.Step();
    EXPECT_LT(level->endTimer, frozen);
}

// Enter must resume from the pause menu on a second visit of the level as well. An alphaGoal of 0
// means the pause screen is fading out.
TEST(CharacterSelection, PauseMenuAnswersEnterOnEveryVisit) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    world.Tap(VK_ESCAPE);
    world.Tap(VK_RETURN);  // "ResumeGame" is highlighted first
    EXPECT_FALSE(GamePaused());

    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
    level = EnterSelection(world);
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(GamePaused());
    world.Tap(VK_RETURN);
    EXPECT_FALSE(GamePaused());
    EXPECT_FLOAT_EQ(level->menu->Screen(SCREEN_PAUSE)->alphaGoal, 0.0f);
}

// The how-to-play pages explain the minigames; here there is no minigame to
// explain, so the overview page shows.
TEST(CharacterSelection, HowToPlayFromThePauseMenuShowsTheOverview) {
    TestWorld world;
    LevelChooseCharacter* level = EnterSelection(world);
    world.Tap(VK_ESCAPE);
    // Two Ups from the first highlighted button are expected to land on HowToPlayButton; the
    // assertion checks this before Enter is pressed.
    world.Tap(VK_UP);
    world.Tap(VK_UP);
    ASSERT_EQ(level->menu->CurrentScreen()->buttons[level->menu->CurrentScreen()->selected]->name, "HowToPlayButton");
    world.Tap(VK_RETURN);
    ASSERT_EQ(level->menu->GetCurrentScreen(), SCREEN_HOW_TO_PLAY);
    EXPECT_EQ(SpriteOf(level->menu->Screen(SCREEN_HOW_TO_PLAY)->object)->frame, 6);
}

// Passing through the main menu sets the shared record to index 0 and pinkBear for both players.
// The record is then written only on frames where both players are ready. Once player 1 withdraws
// and moves from 2 to 3, it keeps the last values written.
TEST(CharacterSelection, RecordIsWrittenOnlyWhileBothAreReady) {
    TestWorld world;
    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
    LevelChooseCharacter* level = EnterSelection(world);
    const auto record = [] {
        const CharacterChoice& c = characterChoice();
        return std::to_string(c.p1Index) + c.p1Character + "/" + std::to_string(c.p2Index) + c.p2Character;
    };
    const std::string fromMenu = record();
    EXPECT_EQ(fromMenu, "0pinkBear/0pinkBear");

    // D from 0 lands on player 2's 1 and steps on to 2, purple.
    world.Tap(kD);         // player 1: purple
    world.Tap(VK_SPACE);   // only player 1 ready
    world.Step(10);
    EXPECT_EQ(record(), fromMenu);

    world.Tap(VK_CONTROL);
    EXPECT_EQ(record(), "2purpleBear/1greenBear");

    world.Tap(VK_SPACE);  // player 1 withdraws and changes mind
    world.Tap(kD);
    world.Step(10);
    EXPECT_EQ(level->p1Choice, 3);
    EXPECT_EQ(record(), "2purpleBear/1greenBear");
}

// The selection level reading its scene from a scratch file instead of Assets/.
class SelectionFromFile : public LevelChooseCharacter {
public:
    // LoadFile ignores the name it is given and loads "scene" under the scratch prefix, so the
    // level reads the test's own file.
    explicit SelectionFromFile(std::string prefix_) : prefix(std::move(prefix_)) {}
    void LoadFile(const std::string&) override {
        objects = GameObjectFactory::Instance()->LoadLevel("scene", prefix);
    }
    std::string prefix;
};

// A scene whose marker comes first and that has no player 2 still runs: it
// says what is wrong, and every key and the countdown go on without it.
TEST(CharacterSelection, FaultySceneIsReportedAndTheLevelStillRuns) {
    // The file puts the marker before P1 and leaves out P2, giving the level both faults to
    // report.
    ScratchFolder scratch;
    scratch.Write("scene.xml",
                  "<scene><GAMEOBJECTS>"
                  "<BACKGROUND NAME=\"backdrop\" ALIVE=\"1\"><SPRITE TEXTURE=\"background\" NAME=\"b\"/>"
                  "<TRANSFORM><SCALE X=\"20\" Y=\"12\"/><POSITION X=\"0\" Y=\"0\"/></TRANSFORM></BACKGROUND>"
                  "<BACKGROUND NAME=\"selected\" ALIVE=\"1\"><SPRITE TEXTURE=\"readyMark\" NAME=\"s\"/>"
                  "<TRANSFORM><SCALE X=\"4\" Y=\"4\"/><POSITION X=\"0\" Y=\"0\"/></TRANSFORM></BACKGROUND>"
                  "<PLAYER1 NAME=\"P1\" ALIVE=\"1\"><SPRITE TEXTURE=\"pinkBear\" NAME=\"player1\"/>"
                  "<TRANSFORM><SCALE X=\"3\" Y=\"3\"/><POSITION X=\"-9\" Y=\"3\"/></TRANSFORM></PLAYER1>"
                  "</GAMEOBJECTS></scene>");
    TestWorld world;
    world.logic->AddLevel(LEVEL_SELECTION, std::make_unique<ArrivalLevel>());
    // This replaces the registered choose-character level with the file-reading subclass before it
    // is entered.
    world.logic->AddLevel(LEVEL_CHOOSE_CHARACTER, std::make_unique<SelectionFromFile>(scratch.Prefix()));
    testing::internal::CaptureStdout();
    LevelChooseCharacter* level = EnterSelection(world);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("LvlCharSelect: \"selected\" comes before \"P1\" or \"P2\""), std::string::npos) << out;
    EXPECT_NE(out.find("LvlCharSelect: no object named \"P2\""), std::string::npos) << out;

    // Player 2's keys run with no P2 object, while D still moves player 1 from 0 past choice 1 to
    // purple, and both players become ready.
    for (int key : {kD, int{VK_LEFT}, int{VK_RIGHT}, int{VK_SPACE}, int{VK_CONTROL}}) world.Tap(key);
    EXPECT_EQ(Texture(level->p1Object), "purpleBear");
    EXPECT_TRUE(level->IsP1Ready());
    EXPECT_TRUE(level->IsP2Ready());
    // 3.1 s is a little more than the 3 s countdown, so the switch to the next level must have
    // happened.
    world.StepSeconds(3.1f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
}

}  // namespace
