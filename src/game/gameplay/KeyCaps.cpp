#include "game/gameplay/KeyCaps.h"

#include <cstddef>

#include "engine/VirtualKeys.h"

namespace TovaskEngine {

namespace {

struct KeyCap {
    int virtualKey;
    const char* label;
    float width;  // of the cap, in cap heights
};

// Every key the controls file can bind, then the stand-in for any other.
// tools/scenes.py reads the labels from here, in order, to draw the sheets,
// and refuses to draw a cap whose width differs from its row's: keep every
// row written as {code, "label", width} between the two marker lines. The
// keypad's keys show what they type, as the main keys do.
constexpr KeyCap kKeyCaps[] = {
    // KEY CAP ROWS BEGIN
    {KeyOf('A'), "A", 1.00f},
    {KeyOf('B'), "B", 1.00f},
    {KeyOf('C'), "C", 1.00f},
    {KeyOf('D'), "D", 1.00f},
    {KeyOf('E'), "E", 1.00f},
    {KeyOf('F'), "F", 1.00f},
    {KeyOf('G'), "G", 1.00f},
    {KeyOf('H'), "H", 1.00f},
    {KeyOf('I'), "I", 1.00f},
    {KeyOf('J'), "J", 1.00f},
    {KeyOf('K'), "K", 1.00f},
    {KeyOf('L'), "L", 1.00f},
    {KeyOf('M'), "M", 1.00f},
    {KeyOf('N'), "N", 1.00f},
    {KeyOf('O'), "O", 1.00f},
    {KeyOf('P'), "P", 1.00f},
    {KeyOf('Q'), "Q", 1.00f},
    {KeyOf('R'), "R", 1.00f},
    {KeyOf('S'), "S", 1.00f},
    {KeyOf('T'), "T", 1.00f},
    {KeyOf('U'), "U", 1.00f},
    {KeyOf('V'), "V", 1.00f},
    {KeyOf('W'), "W", 1.00f},
    {KeyOf('X'), "X", 1.00f},
    {KeyOf('Y'), "Y", 1.00f},
    {KeyOf('Z'), "Z", 1.00f},
    {KeyOf('0'), "0", 1.00f},
    {KeyOf('1'), "1", 1.00f},
    {KeyOf('2'), "2", 1.00f},
    {KeyOf('3'), "3", 1.00f},
    {KeyOf('4'), "4", 1.00f},
    {KeyOf('5'), "5", 1.00f},
    {KeyOf('6'), "6", 1.00f},
    {KeyOf('7'), "7", 1.00f},
    {KeyOf('8'), "8", 1.00f},
    {KeyOf('9'), "9", 1.00f},
    {VK_UP, "\u2191", 1.00f},
    {VK_LEFT, "\u2190", 1.00f},
    {VK_DOWN, "\u2193", 1.00f},
    {VK_RIGHT, "\u2192", 1.00f},
    {VK_SPACE, "Space", 1.97f},
    {VK_CONTROL, "Ctrl", 1.37f},
    {VK_SHIFT, "Shift", 1.67f},
    {VK_MENU, "Alt", 1.17f},
    {VK_RETURN, "Enter", 1.83f},
    {VK_TAB, "Tab", 1.32f},
    {VK_BACK, "Bksp", 1.68f},
    {VK_ESCAPE, "Esc", 1.30f},
    {VK_INSERT, "Ins", 1.20f},
    {VK_DELETE, "Del", 1.28f},
    {VK_HOME, "Home", 1.92f},
    {VK_END, "End", 1.40f},
    {VK_PRIOR, "PgUp", 1.78f},
    {VK_NEXT, "PgDn", 1.80f},
    {0x13, "Pause", 1.97f},
    {0x14, "Caps", 1.67f},
    {0x2C, "PrtSc", 1.80f},
    {0x90, "Num", 1.62f},
    {0x91, "Scroll", 1.88f},
    {0x5B, "Win", 1.42f},
    {0x5C, "Win", 1.42f},
    {0x5D, "Menu", 1.85f},
    {VK_NUMPAD0, "0", 1.00f},
    {VK_NUMPAD1, "1", 1.00f},
    {VK_NUMPAD2, "2", 1.00f},
    {VK_NUMPAD3, "3", 1.00f},
    {0x64, "4", 1.00f},
    {0x65, "5", 1.00f},
    {0x66, "6", 1.00f},
    {0x67, "7", 1.00f},
    {0x68, "8", 1.00f},
    {0x69, "9", 1.00f},
    {0x6A, "*", 1.00f},
    {0x6B, "+", 1.00f},
    {0x6D, "-", 1.00f},
    {0x6E, ".", 1.00f},
    {0x6F, "/", 1.00f},
    {VK_F1, "F1", 1.07f},
    {VK_F2, "F2", 1.07f},
    {VK_F3, "F3", 1.07f},
    {VK_F4, "F4", 1.07f},
    {VK_F5, "F5", 1.07f},
    {VK_F6, "F6", 1.07f},
    {VK_F7, "F7", 1.07f},
    {VK_F8, "F8", 1.07f},
    {VK_F9, "F9", 1.07f},
    {VK_F10, "F10", 1.38f},
    {VK_F11, "F11", 1.38f},
    {VK_F12, "F12", 1.38f},
    {0xBA, ";", 1.00f},
    {0xBB, "=", 1.00f},
    {0xBC, ",", 1.00f},
    {0xBD, "-", 1.00f},
    {0xBE, ".", 1.00f},
    {0xBF, "/", 1.00f},
    {0xC0, "`", 1.00f},
    {0xDB, "[", 1.00f},
    {0xDC, "\\", 1.00f},
    {0xDD, "]", 1.00f},
    {0xDE, "'", 1.00f},
    {0, "?", 1.00f},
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

float KeyCapWidth(int virtualKey) { return kKeyCaps[RowOf(virtualKey)].width; }

int KeyCapCount() { return static_cast<int>(kUnknown) + 1; }

const char* KeyCapLabel(int virtualKey) { return kKeyCaps[RowOf(virtualKey)].label; }

}  // namespace TovaskEngine
