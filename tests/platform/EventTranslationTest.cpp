// SDL events in, window events out.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/EventTranslation.h"

using platform::WindowEvent;
using Kind = WindowEvent::Kind;

namespace {

// Starts from a zeroed event, so every field the translation reads but the test does not set is
// zero.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copying one byte fewer than the buffer keeps the zeroed last byte as a terminator, even for
    // long text.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event Click(Uint8 button, Uint8 clicks, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.clicks = clicks;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Each SDL event may append zero, one or more window events, all gathered into one list in order.
std::vector<WindowEvent> Translate(std::initializer_list<SDL_Event> events) {
    std::vector<WindowEvent> out;
    for (const SDL_Event& e : events) platform::TranslateSdlEvent(e, out);
    return out;
}

struct Expected {
    Kind kind;
    int key;
};

void ExpectKinds(const std::vector<WindowEvent>& got, std::initializer_list<Expected> expected, const char* what) {
    // ASSERT, so that a count mismatch never lets got[i] run past the end.
    ASSERT_EQ(got.size(), expected.size()) << what;
    size_t i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(got[i].kind, e.kind) << what << " #" << i;
        EXPECT_EQ(got[i].key, e.key) << what << " #" << i;
        ++i;
    }
}

TEST(EventTranslation, KeysBecomeVirtualKeysAndCharacters) {
    // The key press and the text input each give one event: KeyDown from the scancode and
    // Character from the text.
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_W), Text("w")}),
                {{Kind::KeyDown, 0x57}, {Kind::Character, 'w'}}, "printable key");
    // Escape and Enter yield a Character from the key press alone, with no text event.
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)}),
                {{Kind::KeyDown, 0x1B}, {Kind::Character, 27}}, "escape");
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)}),
                {{Kind::KeyDown, 0x0D}, {Kind::Character, 13}}, "enter");
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), Key(SDL_KEYUP, SDL_SCANCODE_LEFT)}),
                {{Kind::KeyDown, 0x25}, {Kind::KeyUp, 0x25}}, "arrow");
    // The key press gives a KeyDown and no Character.
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_RCTRL)}), {{Kind::KeyDown, 0x11}}, "right ctrl");
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_KP_0)}), {{Kind::KeyDown, 0x60}}, "keypad 0");
    // UTF-8 text is decoded by code point, so the two-byte é gives one Character, 0xE9, and not
    // two.
    ExpectKinds(Translate({Text("é!")}), {{Kind::Character, 0xE9}, {Kind::Character, '!'}}, "utf-8 text");
}

TEST(EventTranslation, AltCombinationsAndF10AreSystemKeys) {
    // Alt held in the modifiers turns the press into SystemKeyDown and sets the alt flag.
    const auto altEnter = Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT)});
    ExpectKinds(altEnter, {{Kind::SystemKeyDown, 0x0D}}, "alt+enter");
    EXPECT_TRUE(altEnter[0].alt);
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_F4, KMOD_RALT)}), {{Kind::SystemKeyDown, 0x73}}, "alt+f4");
    ExpectKinds(Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_LALT)}), {{Kind::SystemKeyDown, 0x12}}, "lone alt");
    const auto f10 = Translate({Key(SDL_KEYDOWN, SDL_SCANCODE_F10)});
    ExpectKinds(f10, {{Kind::SystemKeyDown, 0x79}}, "f10");
    // F10 is a system key even without Alt, so alt stays false.
    EXPECT_FALSE(f10[0].alt);
}

TEST(EventTranslation, MouseButtonsAndDoubleClicks) {
    // Only a click count of exactly 2 becomes LeftDoubleClick; 3 is a plain LeftDown again. The
    // middle button has no kind of its own and becomes Other.
    ExpectKinds(Translate({Click(SDL_BUTTON_LEFT, 1, true), Click(SDL_BUTTON_LEFT, 2, true),
                           Click(SDL_BUTTON_LEFT, 3, true), Click(SDL_BUTTON_LEFT, 3, false),
                           Click(SDL_BUTTON_RIGHT, 1, true), Click(SDL_BUTTON_RIGHT, 1, false),
                           Click(SDL_BUTTON_MIDDLE, 1, true)}),
                {{Kind::LeftDown, 0}, {Kind::LeftDoubleClick, 0}, {Kind::LeftDown, 0}, {Kind::LeftUp, 0},
                 {Kind::RightDown, 0}, {Kind::RightUp, 0}, {Kind::Other, 0}},
                "clicks");
}

TEST(EventTranslation, WindowStateChanges) {
    const auto got = Translate({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MAXIMIZED),
                                Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                                Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_CLOSE)});
    // Minimise, maximise and restore all map to SizeChanged and are told apart only by sizeKind.
    const Kind kinds[] = {Kind::SizeChanged, Kind::SizeChanged, Kind::SizeChanged,
                          Kind::Deactivated, Kind::Activated, Kind::Destroyed};
    const int sizes[] = {1, 2, 0};
    ASSERT_EQ(got.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i].kind, kinds[i]) << i;
    // sizeKind is checked only on the three SizeChanged events.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i].sizeKind, sizes[i]) << i;
}

}  // namespace
