// What each window event broadcasts, fed as synthetic platform events.
#include <gtest/gtest.h>

#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/WindowsSystem.h"
#include "platform/Window.h"
#include "support/FakeTicks.h"
#include "support/RecordingSystem.h"

using namespace TovaskEngine;
using Kind = platform::WindowEvent::Kind;
using testing_support::ReceivedMessage;

namespace {

// key is copied into sizeKind as well, so one argument sets both the key and, for SizeChanged
// events, the size kind.
platform::WindowEvent Event(Kind kind, int key = 0, int x = 0, int y = 0, bool alt = false) {
    platform::WindowEvent e;
    e.kind = kind;
    e.key = key;
    e.sizeKind = key;
    e.x = x;
    e.y = y;
    e.alt = alt;
    return e;
}

// The core runs on fake ticks. The two systems are allocated with new and handed to AddSystem, and
// the fixture never deletes them itself; TearDown's DestroySystems is the only teardown they get
// here. The hooks stand in for platform calls, and the fields record what those calls did.
struct WindowFixture : ::testing::Test {
    testing_support::FakeTicks ticks;
    CoreEngine core{ticks};
    WindowsSystem* windows = new WindowsSystem(nullptr, "Pellmire", 1280, 720);
    testing_support::RecordingSystem* recorder = new testing_support::RecordingSystem("recorder");
    bool fullscreen = true;
    int pauses = 0, resumes = 0, doubleClicks = 0;
    bool inMainMenuFirstScreen = false;

    // The hooks route platform effects into fixture fields. screenToWorld maps pixels as x/10 - 1
    // and y/10 + 1, so 640, 360 becomes 63, 37. escapeQuits reads inMainMenuFirstScreen, letting a
    // test decide whether Escape quits.
    void SetUp() override {
        core.AddSystem(windows);
        core.AddSystem(recorder);
        WindowHooks& h = windows->Hooks();
        h.isFullscreen = [this] { return fullscreen; };
        h.setFullscreen = [this](bool on) { fullscreen = on; };
        h.screenToWorld = [](float& x, float& y) { x = x / 10.0f - 1.0f; y = y / 10.0f + 1.0f; };
        h.pauseAllSounds = [this] { ++pauses; };
        h.resumeAllSounds = [this] { ++resumes; };
        h.escapeQuits = [this] { return inMainMenuFirstScreen; };
        h.markDoubleClick = [this] { ++doubleClicks; };
        // GamePaused() is a shared flag, so it is cleared here and again in TearDown, to keep one
        // test's pause from leaking into another.
        GamePaused() = false;
    }
    void TearDown() override {
        core.DestroySystems();
        GamePaused() = false;
    }
    std::vector<ReceivedMessage>& Sent() { return recorder->messages; }
};

TEST_F(WindowFixture, InputEventsBroadcastTheirRecords) {
    struct Case {
        const char* what;
        platform::WindowEvent event;
        bool consumed;  // kept from the UI library
        int id;         // 0: nothing broadcast
        int key;
    };
    // With escapeQuits false, Escape as a character is broadcast as an ordinary key. A size kind
    // outside 0 to 2 falls through to a character-key message carrying that kind. A lone Alt and
    // F10 are consumed without broadcasting anything. Key-up and other events are neither consumed
    // nor broadcast.
    const Case cases[] = {
        {"key down", Event(Kind::KeyDown, 'W'), false, MSG_CHARACTER_KEY, 'W'},
        {"character", Event(Kind::Character, 'w'), false, MSG_CHARACTER_KEY, 'w'},
        {"escape outside the main menu", Event(Kind::Character, 27), false, MSG_CHARACTER_KEY, 27},
        {"minimised", Event(Kind::SizeChanged, 1), false, MSG_WINDOW_SIZE, 1},
        {"maximised", Event(Kind::SizeChanged, 2), false, MSG_WINDOW_SIZE, 2},
        {"restored", Event(Kind::SizeChanged, 0), false, MSG_WINDOW_SIZE, 0},
        {"unknown size kind", Event(Kind::SizeChanged, 4), false, MSG_CHARACTER_KEY, 4},
        {"lone alt", Event(Kind::SystemKeyDown, 0x12, 0, 0, true), true, 0, 0},
        {"f10", Event(Kind::SystemKeyDown, 0x79), true, 0, 0},
        {"key up", Event(Kind::KeyUp, 'W'), false, 0, 0},
        {"wheel", Event(Kind::Other), false, 0, 0},
    };
    for (const Case& c : cases) {
        Sent().clear();
        // The value WindowProcedure returns must match KeptFromUi for the same event.
        EXPECT_EQ(windows->WindowProcedure(c.event), c.consumed) << c.what;
        // The frame's start decides the same before the procedure ever runs.
        EXPECT_EQ(WindowsSystem::KeptFromUi(c.event), c.consumed) << c.what;
        if (c.id == 0) {
            EXPECT_TRUE(Sent().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(Sent().size(), 1u) << c.what;
        EXPECT_EQ(Sent()[0].id, c.id) << c.what;
        EXPECT_EQ(Sent()[0].key, c.key) << c.what;
    }
    // No case here quits or changes fullscreen, so the core keeps running and fullscreen stays on.
    EXPECT_TRUE(core.IsRunning());
    EXPECT_TRUE(fullscreen);
}

// Only the Escape character triggers a quit, and the quit is broadcast with key 27 and stops the
// core immediately, without waiting for an Update. The Escape key-down is still broadcast as a
// key.
TEST_F(WindowFixture, EscapeQuitsOnlyOnTheMainMenusFirstScreen) {
    inMainMenuFirstScreen = true;
    windows->WindowProcedure(Event(Kind::KeyDown, 27));
    windows->WindowProcedure(Event(Kind::Character, 27));
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0].id, MSG_CHARACTER_KEY);  // the key-down stays a key
    EXPECT_EQ(Sent()[1].id, MSG_QUIT);
    EXPECT_EQ(Sent()[1].key, 27);
    EXPECT_FALSE(core.IsRunning());
}

// A move is broadcast in world coordinates through the hook (640/10 - 1 = 63, 360/10 + 1 = 37).
// The button events ignore their own x and y and carry the last move's pixel position. A left
// double click reports button 0 as pressed and calls markDoubleClick once.
TEST_F(WindowFixture, MouseButtonsCarryTheLastMovePositionInPixels) {
    windows->WindowProcedure(Event(Kind::MouseMove, 0, 640, 360));
    windows->WindowProcedure(Event(Kind::LeftDown, 0, 1, 2));
    windows->WindowProcedure(Event(Kind::RightUp, 0, 3, 4));
    windows->WindowProcedure(Event(Kind::LeftDoubleClick, 0, 5, 6));
    ASSERT_EQ(Sent().size(), 4u);
    EXPECT_EQ(Sent()[0].id, MSG_MOUSE_MOVE);
    EXPECT_FLOAT_EQ(Sent()[0].x, 63.0f);  // world coordinates
    EXPECT_FLOAT_EQ(Sent()[0].y, 37.0f);
    const struct { int button; bool pressed; } expected[] = {{0, true}, {1, false}, {0, true}};
    for (int i = 0; i < 3; ++i) {
        const ReceivedMessage& m = Sent()[i + 1];
        EXPECT_EQ(m.id, MSG_MOUSE_BUTTON);
        EXPECT_EQ(m.button, expected[i].button);
        EXPECT_EQ(m.pressed, expected[i].pressed);
        EXPECT_FLOAT_EQ(m.x, 640.0f);
        EXPECT_FLOAT_EQ(m.y, 360.0f);
    }
    EXPECT_EQ(doubleClicks, 1);
    // The last position is packed with y in the high 16 bits and x in the low 16 bits, giving (360
    // << 16) | 640.
    EXPECT_EQ(windows->lastMousePosition, (360u << 16) | 640u);
}

// With 16-bit packing, -5 and -7 are only recovered if the halves are read back as signed values.
// The button event is expected to report them unchanged.
TEST_F(WindowFixture, NegativeClientPositionsSurviveThePacking) {
    windows->WindowProcedure(Event(Kind::MouseMove, 0, -5, -7));
    windows->WindowProcedure(Event(Kind::LeftUp));
    EXPECT_FLOAT_EQ(Sent().back().x, -5.0f);
    EXPECT_FLOAT_EQ(Sent().back().y, -7.0f);
}

// Alt+Enter is consumed, flips fullscreen through the hook, prints the new state and broadcasts
// nothing; two presses restore the original state. Alt with key 0x73 is consumed too, but the quit
// only takes effect at the next Update.
TEST_F(WindowFixture, AltEnterTogglesFullscreenAndAltF4Quits) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(windows->WindowProcedure(Event(Kind::SystemKeyDown, 0x0D, 0, 0, true)));
    EXPECT_FALSE(fullscreen);
    EXPECT_TRUE(windows->WindowProcedure(Event(Kind::SystemKeyDown, 0x0D, 0, 0, true)));
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "fullscreen: false\nfullscreen: true\n");
    EXPECT_TRUE(Sent().empty());

    // The quit request is taken by the next pump, which broadcasts the quit.
    EXPECT_TRUE(windows->WindowProcedure(Event(Kind::SystemKeyDown, 0x73, 0, 0, true)));
    EXPECT_TRUE(core.IsRunning());
    windows->Update(1.0f / 60.0f);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].id, MSG_QUIT);
    EXPECT_FALSE(core.IsRunning());
}

// Destroying the window is consumed, and, as with Alt+F4, the core stops at the next Update rather
// than inside the procedure.
TEST_F(WindowFixture, ClosingTheWindowQuits) {
    EXPECT_TRUE(windows->WindowProcedure(Event(Kind::Destroyed)));
    windows->Update(1.0f / 60.0f);
    EXPECT_FALSE(core.IsRunning());
}

// Losing focus sets the shared pause flag, turns fullscreen off and pauses sound once. Regaining
// focus resumes sound but leaves the pause flag set. Neither broadcasts anything, and each prints
// one line.
TEST_F(WindowFixture, LosingFocusPausesAndRegainingItOnlyResumesSound) {
    testing::internal::CaptureStdout();
    windows->WindowProcedure(Event(Kind::Deactivated));
    EXPECT_TRUE(GamePaused());
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(pauses, 1);
    windows->WindowProcedure(Event(Kind::Activated));
    EXPECT_EQ(resumes, 1);
    EXPECT_TRUE(GamePaused());  // the game itself decides when to resume
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "game is pause\nresume game\n");
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
