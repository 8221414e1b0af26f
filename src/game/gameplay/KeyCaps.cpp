#include "game/gameplay/KeyCaps.h"

#include <cstddef>

#include "engine/VirtualKeys.h"

namespace TovaskEngine {

namespace {

struct KeyCap {
    int virtualKey;
    const char* label;
};

// Every key the controls file can bind, then the stand-in for any other.
// tools/scenes.py reads the labels from here, in order, to draw the sheets:
// keep every row written as {code, "label"} between the two marker lines. The keypad's keys show
// what they type, as the main keys do; the tutorial says where they are.
constexpr KeyCap kKeyCaps[] = {
    // KEY CAP ROWS BEGIN
    {KeyOf('A'), "A"}, {KeyOf('B'), "B"}, {KeyOf('C'), "C"}, {KeyOf('D'), "D"},
    {KeyOf('E'), "E"}, {KeyOf('F'), "F"}, {KeyOf('G'), "G"}, {KeyOf('H'), "H"},
    {KeyOf('I'), "I"}, {KeyOf('J'), "J"}, {KeyOf('K'), "K"}, {KeyOf('L'), "L"},
    {KeyOf('M'), "M"}, {KeyOf('N'), "N"}, {KeyOf('O'), "O"}, {KeyOf('P'), "P"},
    {KeyOf('Q'), "Q"}, {KeyOf('R'), "R"}, {KeyOf('S'), "S"}, {KeyOf('T'), "T"},
    {KeyOf('U'), "U"}, {KeyOf('V'), "V"}, {KeyOf('W'), "W"}, {KeyOf('X'), "X"},
    {KeyOf('Y'), "Y"}, {KeyOf('Z'), "Z"},
    {KeyOf('0'), "0"}, {KeyOf('1'), "1"}, {KeyOf('2'), "2"}, {KeyOf('3'), "3"},
    {KeyOf('4'), "4"}, {KeyOf('5'), "5"}, {KeyOf('6'), "6"}, {KeyOf('7'), "7"},
    {KeyOf('8'), "8"}, {KeyOf('9'), "9"},
    {VK_UP, "\u2191"}, {VK_LEFT, "\u2190"}, {VK_DOWN, "\u2193"}, {VK_RIGHT, "\u2192"},
    {VK_SPACE, "Space"}, {VK_CONTROL, "Ctrl"}, {VK_SHIFT, "Shift"}, {VK_MENU, "Alt"},
    {VK_RETURN, "Enter"}, {VK_TAB, "Tab"}, {VK_BACK, "Bksp"}, {VK_ESCAPE, "Esc"},
    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}, {VK_HOME, "Home"}, {VK_END, "End"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},
    {0x13, "Pause"}, {0x14, "Caps"}, {0x2C, "PrtSc"}, {0x90, "Num"}, {0x91, "Scroll"},
    {0x5B, "Win"}, {0x5C, "Win"}, {0x5D, "Menu"},
    {VK_NUMPAD0, "0"}, {VK_NUMPAD1, "1"}, {VK_NUMPAD2, "2"}, {VK_NUMPAD3, "3"},
    {0x64, "4"}, {0x65, "5"}, {0x66, "6"}, {0x67, "7"}, {0x68, "8"}, {0x69, "9"},
    {0x6A, "*"}, {0x6B, "+"}, {0x6D, "-"}, {0x6E, "."}, {0x6F, "/"},
    {VK_F1, "F1"}, {VK_F2, "F2"}, {VK_F3, "F3"}, {VK_F4, "F4"},
    {VK_F5, "F5"}, {VK_F6, "F6"}, {VK_F7, "F7"}, {VK_F8, "F8"},
    {VK_F9, "F9"}, {VK_F10, "F10"}, {VK_F11, "F11"}, {VK_F12, "F12"},
    {0xBA, ";"}, {0xBB, "="}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"},
    {0xC0, "`"}, {0xDB, "["}, {0xDC, "\\"}, {0xDD, "]"}, {0xDE, "'"},
    {0, "?"},
    // KEY CAP ROWS END
};

constexpr std::size_t kUnknown = sizeof(kKeyCaps) / sizeof(kKeyCaps[0]) - 1;

std::size_t RowOf(int virtualKey) {
    for (std::size_t i = 0; i < kUnknown; ++i)
        if (kKeyCaps[i].virtualKey == virtualKey) return i;
    return kUnknown;
}

}  // namespace

int KeyCapCell(int virtualKey) { return static_cast<int>(RowOf(virtualKey)); }

int KeyCapCount() { return static_cast<int>(kUnknown) + 1; }

const char* KeyCapLabel(int virtualKey) { return kKeyCaps[RowOf(virtualKey)].label; }

}  // namespace TovaskEngine
