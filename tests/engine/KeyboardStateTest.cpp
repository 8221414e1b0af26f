// Newly-pressed and released tests of the key snapshot.
#include <gtest/gtest.h>

#include "engine/KeyboardState.h"
#include "support/ScriptedKeys.h"

using namespace TovaskEngine;

TEST(KeyboardState, HeldKeyIsTriggeredOnceDownWhileHeldAndReleasedOnce) {
    testing_support::ScriptedKeys keys;
    KeyboardState kb;
    kb.SetSource(&keys);
    struct Step { bool down; bool triggered; bool held; bool released; };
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

TEST(KeyboardState, TriggeredFormWritesTheKeyOnlyWhenTrue) {
    testing_support::ScriptedKeys keys;
    KeyboardState kb;
    kb.SetSource(&keys);
    keys.Press(0x0D);
    kb.Update();
    int which = -1;
    EXPECT_FALSE(kb.IsKeyTriggered(0x26, which));
    EXPECT_EQ(which, -1);
    EXPECT_TRUE(kb.IsKeyTriggered(0x0D, which));
    EXPECT_EQ(which, 0x0D);
}

TEST(KeyboardState, CodesOutsideTheSnapshotAreNeverPressed) {
    KeyboardState kb;
    kb.current.fill(1);
    for (int code : {256, 300, -1}) {
        EXPECT_FALSE(kb.IsKeyTriggered(code));
        EXPECT_FALSE(kb.IsKeyReleased(code));
        EXPECT_FALSE(kb.IsKeyDown(code));
    }
}
