// Newly-pressed and released tests of the key snapshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KeyboardState.h"
#include "support/ScriptedKeys.h"

using namespace TovaskEngine;

// The key code is scripted as down or up before each Update, and the three queries are then
// checked against that frame's row. Triggered is true only on the first frame the key is seen
// down. Released is true only on the first frame it is seen up after being down. Both are false
// while the state stays the same.
TEST(KeyboardState, HeldKeyIsTriggeredOnceDownWhileHeldAndReleasedOnce) {
    testing_support::ScriptedKeys keys;
    KeyboardState kb;
    kb.SetSource(&keys);
    struct Step { bool down; bool triggered; bool held; bool released; };
    // Each row holds the scripted state before the frame's Update, then the triggered, held and
    // released answers expected after it.
    const Step steps[] = {
        {false, false, false, false},
        {true, true, true, false},
        {true, false, true, false},
        {true, false, true, false},
        {false, false, false, true},
        {false, false, false, false},
    };
    for (const Step& step : steps) {
        if (step.down) keys.Press(0x25); else keys.Release(0x25);
        kb.Update();
        EXPECT_EQ(kb.IsKeyTriggered(0x25), step.triggered);
        EXPECT_EQ(kb.IsKeyDown(0x25), step.held);
        EXPECT_EQ(kb.IsKeyReleased(0x25), step.released);
    }
}

// The overload with an out parameter is expected to write the code only when it returns true, so a
// false answer leaves the caller's variable as it was.
TEST(KeyboardState, TriggeredFormWritesTheKeyOnlyWhenTrue) {
    testing_support::ScriptedKeys keys;
    KeyboardState kb;
    kb.SetSource(&keys);
    keys.Press(0x0D);
    kb.Update();
    // Starting at -1, a value no key query returns, lets the first check catch any write made on
    // the false path.
    int which = -1;
    EXPECT_FALSE(kb.IsKeyTriggered(0x26, which));
    EXPECT_EQ(which, -1);
    EXPECT_TRUE(kb.IsKeyTriggered(0x0D, which));
    EXPECT_EQ(which, 0x0D);
}

// Every entry of the current snapshot is set to 1, so a read inside the array would report the key
// as pressed. The expected false answers for 256, 300 and -1 therefore show that these codes are
// turned away by a range check, not by what is stored.
TEST(KeyboardState, CodesOutsideTheSnapshotAreNeverPressed) {
    KeyboardState kb;
    kb.current.fill(1);
    for (int code : {256, 300, -1}) {
        EXPECT_FALSE(kb.IsKeyTriggered(code));
        EXPECT_FALSE(kb.IsKeyReleased(code));
        EXPECT_FALSE(kb.IsKeyDown(code));
    }
}

TEST(KeyboardState, ATapBetweenTwoFramesIsPressedInTheNextAndReleasedInTheOneAfter) {
    testing_support::ScriptedKeys keys;
    KeyboardState kb;
    kb.SetSource(&keys);
    // This first Update takes a baseline with nothing pressed, so the first case's tap is compared
    // against a frame where the key was up.
    kb.Update();
    // What the game sees in the frames after the scripted input, in order.
    struct Frame { const char* input; bool triggered; bool held; bool released; };
    struct Case { const char* what; std::vector<Frame> frames; };
    // A tap (down and up between two frames) reads as triggered but not held in its frame, then as
    // released in the next. A release followed by a press between frames counts as a new trigger
    // while held stays true and no release is reported. A release followed by a tap yields
    // triggered and released together in the same frame.
    const Case cases[] = {
        {"a tap", {{"tap", true, false, false}, {"", false, false, true}, {"", false, false, false}}},
        {"a tap, then held from the next frame",
         {{"tap", true, false, false}, {"press", true, true, false}, {"", false, true, false}, {"release", false, false, true}}},
        {"held, then let go and pressed again between two frames",
         {{"press", true, true, false}, {"release+press", true, true, false}, {"", false, true, false}}},
        {"held, then let go and tapped again between two frames",
         {{"press", true, true, false}, {"release+tap", true, false, true}, {"", false, false, false}}},
    };
    for (const Case& c : cases) {
        int frame = 0;
        for (const Frame& f : c.frames) {
            const std::string input = f.input;
            if (input == "tap") keys.TapBetweenFrames(0x0D);
            if (input == "press") keys.Press(0x0D);
            if (input == "release") keys.Release(0x0D);
            if (input == "release+press") { keys.Release(0x0D); keys.Press(0x0D); }
            if (input == "release+tap") { keys.Release(0x0D); keys.TapBetweenFrames(0x0D); }
            kb.Update();
            EXPECT_EQ(kb.IsKeyTriggered(0x0D), f.triggered) << c.what << ", frame " << frame;
            EXPECT_EQ(kb.IsKeyDown(0x0D), f.held) << c.what << ", frame " << frame;
            EXPECT_EQ(kb.IsKeyReleased(0x0D), f.released) << c.what << ", frame " << frame;
            ++frame;
        }
        // Two Updates after releasing everything: the first consumes the released edge, the second
        // leaves the key up in both snapshots, so the next case starts with no leftover triggered
        // or released flag.
        keys.ReleaseAll();
        kb.Update();
        kb.Update();
    }
}
