// Entering a minigame in the headless test world, getting past its tutorial
// and start words the way a player does, with R, and seeing its round end.
#pragma once

#include <gtest/gtest.h>

#include "engine/VirtualKeys.h"
#include "game/flow/GameLogic.h"
#include "support/TestWorld.h"

namespace testing_support {

// Switches to level `id` and returns it as `Level` (null, with a failure, when
// the level under that id is of another class).
template <class Level>
Level* EnterLevel(TestWorld& world, int id) {
    world.logic->ChangeLevel(id);
    auto* level = dynamic_cast<Level*>(world.logic->currentLevel);
    EXPECT_NE(level, nullptr);
    return level;
}

// R held for one frame ends the tutorial and the start words: play begins in
// the next frame.
inline void SkipIntro(TestWorld& world) {
    world.keys.Press(TovaskEngine::KeyOf('R'));
    world.Step();
    world.keys.Release(TovaskEngine::KeyOf('R'));
}

// Enters the level and skips its intro holding R across a few frames, as a
// person does; a few frames of play have passed when it returns.
template <class Level>
Level* EnterAndPlay(TestWorld& world, int id) {
    Level* level = EnterLevel<Level>(world, id);
    world.keys.Press(TovaskEngine::KeyOf('R'));
    world.Step(3);
    world.keys.Release(TovaskEngine::KeyOf('R'));
    world.Step(3);
    return level;
}

// After a minigame's rule has named `winner`: lets the winner zoom's 150
// frames run out and checks that the round-end display is up for that bear.
inline void ExpectRoundEndFor(TestWorld& world, int winner) {
    world.Step(160);
    EXPECT_TRUE(world.logic->roundEnd.active);
    EXPECT_EQ(world.logic->roundEnd.winner, winner);
}

}  // namespace testing_support
