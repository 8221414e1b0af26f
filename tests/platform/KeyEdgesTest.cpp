// Key presses and Alt combinations learnt from SDL events between snapshots.
#include <gtest/gtest.h>

#include "platform/KeyEdges.h"

namespace {

constexpr int kEnter = 0x0D;
constexpr int kCtrl = 0x11;
constexpr int kLeftCtrl = 0xA2;
constexpr int kAlt = 0x12;

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

TEST(KeyEdges, APressCountsInTheNextSnapshotOnlyEvenWhenAlreadyLetGo) {
    platform::KeyEdges edges;
    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    edges.OnEvent(Key(SDL_KEYUP, SDL_SCANCODE_RETURN));
    EXPECT_FALSE(edges.WentDown(kEnter));  // not before the snapshot closes the interval
    edges.TakeSnapshot();
    EXPECT_TRUE(edges.WentDown(kEnter));
    edges.TakeSnapshot();
    EXPECT_FALSE(edges.WentDown(kEnter));
}

TEST(KeyEdges, PressesAreRecordedUnderEveryCodeOfTheKeyButNotForRepeats) {
    platform::KeyEdges edges;
    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    edges.OnEvent(click);
    edges.TakeSnapshot();
    EXPECT_TRUE(edges.WentDown(kCtrl));
    EXPECT_TRUE(edges.WentDown(kLeftCtrl));
    EXPECT_TRUE(edges.WentDown(0x02));
    EXPECT_FALSE(edges.WentDown(0x01));

    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, KMOD_LCTRL, 1));
    edges.TakeSnapshot();
    EXPECT_FALSE(edges.WentDown(kCtrl));
}

TEST(KeyEdges, AKeyPressedWithAltBelongsToTheSystemUntilItIsLetGo) {
    platform::KeyEdges edges;
    // Alt down, Enter down and up, Alt up: as a person toggles full screen.
    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, KMOD_LALT));
    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT));
    EXPECT_TRUE(edges.HeldAsSystemKey(kEnter));
    EXPECT_FALSE(edges.HeldAsSystemKey(kAlt));
    edges.TakeSnapshot();
    EXPECT_FALSE(edges.WentDown(kEnter));
    EXPECT_TRUE(edges.WentDown(kAlt));

    // Alt let go first: Enter stays the system's until its own key-up.
    edges.OnEvent(Key(SDL_KEYUP, SDL_SCANCODE_LALT));
    EXPECT_TRUE(edges.HeldAsSystemKey(kEnter));
    edges.OnEvent(Key(SDL_KEYUP, SDL_SCANCODE_RETURN));
    EXPECT_FALSE(edges.HeldAsSystemKey(kEnter));

    // A plain Enter afterwards is the game's again.
    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    edges.TakeSnapshot();
    EXPECT_TRUE(edges.WentDown(kEnter));
    EXPECT_FALSE(edges.HeldAsSystemKey(kEnter));
}

TEST(KeyEdges, LosingTheFocusForgetsSystemHeldKeys) {
    platform::KeyEdges edges;
    edges.OnEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F4, KMOD_LALT));
    ASSERT_TRUE(edges.HeldAsSystemKey(0x73));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    edges.OnEvent(lost);
    EXPECT_FALSE(edges.HeldAsSystemKey(0x73));
}

}  // namespace
