// Key layout table: scancode positions named by their US-layout virtual keys.
#include "platform/KeyMap.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// One row of the layout table: a physical key, the virtual key it is named by, and, for the left
// and right modifiers, the code that stands for both sides.
struct KeyRow {
    SDL_Scancode scancode;
    int virtualKey;
    int sideless;  // the side-independent code this key also answers for, or 0
};

// Several scancodes may share a virtual key (Return and keypad Enter both give 0x0D). A scancode
// listed twice keeps the code of its first row, because the Tables constructor never overwrites a
// code that is already set.
constexpr KeyRow kKeyRows[] = {
    {SDL_SCANCODE_BACKSPACE, 0x08, 0}, {SDL_SCANCODE_TAB, 0x09, 0},
    {SDL_SCANCODE_RETURN, 0x0D, 0},    {SDL_SCANCODE_KP_ENTER, 0x0D, 0},
    {SDL_SCANCODE_LSHIFT, 0xA0, 0x10}, {SDL_SCANCODE_RSHIFT, 0xA1, 0x10},
    {SDL_SCANCODE_LCTRL, 0xA2, 0x11},  {SDL_SCANCODE_RCTRL, 0xA3, 0x11},
    {SDL_SCANCODE_LALT, 0xA4, 0x12},   {SDL_SCANCODE_RALT, 0xA5, 0x12},
    {SDL_SCANCODE_PAUSE, 0x13, 0},     {SDL_SCANCODE_CAPSLOCK, 0x14, 0},
    {SDL_SCANCODE_ESCAPE, 0x1B, 0},    {SDL_SCANCODE_SPACE, 0x20, 0},
    {SDL_SCANCODE_PAGEUP, 0x21, 0},    {SDL_SCANCODE_PAGEDOWN, 0x22, 0},
    {SDL_SCANCODE_END, 0x23, 0},       {SDL_SCANCODE_HOME, 0x24, 0},
    {SDL_SCANCODE_LEFT, 0x25, 0},      {SDL_SCANCODE_UP, 0x26, 0},
    {SDL_SCANCODE_RIGHT, 0x27, 0},     {SDL_SCANCODE_DOWN, 0x28, 0},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C, 0}, {SDL_SCANCODE_INSERT, 0x2D, 0},
    {SDL_SCANCODE_DELETE, 0x2E, 0},
    {SDL_SCANCODE_0, 0x30, 0}, {SDL_SCANCODE_1, 0x31, 0}, {SDL_SCANCODE_2, 0x32, 0},
    {SDL_SCANCODE_3, 0x33, 0}, {SDL_SCANCODE_4, 0x34, 0}, {SDL_SCANCODE_5, 0x35, 0},
    {SDL_SCANCODE_6, 0x36, 0}, {SDL_SCANCODE_7, 0x37, 0}, {SDL_SCANCODE_8, 0x38, 0},
    {SDL_SCANCODE_9, 0x39, 0},
    {SDL_SCANCODE_A, 0x41, 0}, {SDL_SCANCODE_B, 0x42, 0}, {SDL_SCANCODE_C, 0x43, 0},
    {SDL_SCANCODE_D, 0x44, 0}, {SDL_SCANCODE_E, 0x45, 0}, {SDL_SCANCODE_F, 0x46, 0},
    {SDL_SCANCODE_G, 0x47, 0}, {SDL_SCANCODE_H, 0x48, 0}, {SDL_SCANCODE_I, 0x49, 0},
    {SDL_SCANCODE_J, 0x4A, 0}, {SDL_SCANCODE_K, 0x4B, 0}, {SDL_SCANCODE_L, 0x4C, 0},
    {SDL_SCANCODE_M, 0x4D, 0}, {SDL_SCANCODE_N, 0x4E, 0}, {SDL_SCANCODE_O, 0x4F, 0},
    {SDL_SCANCODE_P, 0x50, 0}, {SDL_SCANCODE_Q, 0x51, 0}, {SDL_SCANCODE_R, 0x52, 0},
    {SDL_SCANCODE_S, 0x53, 0}, {SDL_SCANCODE_T, 0x54, 0}, {SDL_SCANCODE_U, 0x55, 0},
    {SDL_SCANCODE_V, 0x56, 0}, {SDL_SCANCODE_W, 0x57, 0}, {SDL_SCANCODE_X, 0x58, 0},
    {SDL_SCANCODE_Y, 0x59, 0}, {SDL_SCANCODE_Z, 0x5A, 0},
    {SDL_SCANCODE_LGUI, 0x5B, 0}, {SDL_SCANCODE_RGUI, 0x5C, 0},
    {SDL_SCANCODE_APPLICATION, 0x5D, 0},
    {SDL_SCANCODE_KP_0, 0x60, 0}, {SDL_SCANCODE_KP_1, 0x61, 0}, {SDL_SCANCODE_KP_2, 0x62, 0},
    {SDL_SCANCODE_KP_3, 0x63, 0}, {SDL_SCANCODE_KP_4, 0x64, 0}, {SDL_SCANCODE_KP_5, 0x65, 0},
    {SDL_SCANCODE_KP_6, 0x66, 0}, {SDL_SCANCODE_KP_7, 0x67, 0}, {SDL_SCANCODE_KP_8, 0x68, 0},
    {SDL_SCANCODE_KP_9, 0x69, 0}, {SDL_SCANCODE_KP_MULTIPLY, 0x6A, 0},
    {SDL_SCANCODE_KP_PLUS, 0x6B, 0}, {SDL_SCANCODE_KP_MINUS, 0x6D, 0},
    {SDL_SCANCODE_KP_PERIOD, 0x6E, 0}, {SDL_SCANCODE_KP_DIVIDE, 0x6F, 0},
    {SDL_SCANCODE_F1, 0x70, 0}, {SDL_SCANCODE_F2, 0x71, 0}, {SDL_SCANCODE_F3, 0x72, 0},
    {SDL_SCANCODE_F4, 0x73, 0}, {SDL_SCANCODE_F5, 0x74, 0}, {SDL_SCANCODE_F6, 0x75, 0},
    {SDL_SCANCODE_F7, 0x76, 0}, {SDL_SCANCODE_F8, 0x77, 0}, {SDL_SCANCODE_F9, 0x78, 0},
    {SDL_SCANCODE_F10, 0x79, 0}, {SDL_SCANCODE_F11, 0x7A, 0}, {SDL_SCANCODE_F12, 0x7B, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90, 0}, {SDL_SCANCODE_SCROLLLOCK, 0x91, 0},
    {SDL_SCANCODE_SEMICOLON, 0xBA, 0}, {SDL_SCANCODE_EQUALS, 0xBB, 0},
    {SDL_SCANCODE_COMMA, 0xBC, 0},     {SDL_SCANCODE_MINUS, 0xBD, 0},
    {SDL_SCANCODE_PERIOD, 0xBE, 0},    {SDL_SCANCODE_SLASH, 0xBF, 0},
    {SDL_SCANCODE_GRAVE, 0xC0, 0},     {SDL_SCANCODE_LEFTBRACKET, 0xDB, 0},
    {SDL_SCANCODE_BACKSLASH, 0xDC, 0}, {SDL_SCANCODE_RIGHTBRACKET, 0xDD, 0},
    {SDL_SCANCODE_APOSTROPHE, 0xDE, 0},
};

// These are the two directions of the table. virtualKeyOf gives each scancode one code, and it is
// 0 for scancodes the table leaves out. scancodesOf gives each virtual key every scancode that
// answers for it.
struct Tables {
    std::array<int, SDL_NUM_SCANCODES> virtualKeyOf{};
    std::array<std::vector<SDL_Scancode>, 256> scancodesOf;
    Tables() {
        for (const KeyRow& row : kKeyRows) {
            // A sided modifier reads back as its both-sides code. For example, the left Shift row
            // (0xA0, 0x10) sets virtualKeyOf to 0x10. Meanwhile scancodesOf[0xA0] holds left Shift
            // alone, and scancodesOf[0x10] collects both left and right Shift.
            if (virtualKeyOf[row.scancode] == 0) virtualKeyOf[row.scancode] = row.sideless ? row.sideless : row.virtualKey;
            scancodesOf[row.virtualKey].push_back(row.scancode);
            if (row.sideless) scancodesOf[row.sideless].push_back(row.scancode);
        }
    }
};

// The tables are built on the first call and shared after that. A function-local static is
// initialised once, even when the first calls come from several threads.
const Tables& KeyTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

int VirtualKeyFromScancode(SDL_Scancode scancode) {
    // A scancode outside SDL's range gives 0, the same answer as a key the table has no name for.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return KeyTables().virtualKeyOf[scancode];
}

// The returned reference stays valid for the whole run. A code outside 0-255 gets one shared empty
// list, and an in-range code with no rows gets its own empty list.
const std::vector<SDL_Scancode>& ScancodesOfVirtualKey(int virtualKey) {
    static const std::vector<SDL_Scancode> none;
    if (virtualKey < 0 || virtualKey > 255) return none;
    return KeyTables().scancodesOf[virtualKey];
}

}  // namespace platform
