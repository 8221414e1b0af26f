// Key names through SDL's own table of names.
#include "platform/KeyNames.h"

#include <SDL.h>

#include "platform/KeyMap.h"

#include <vector>

namespace platform {

namespace {

// The US-layout key that types `key`, for the character keys SDL names by
// their character ('a', '1', ';').
SDL_Scancode UsScancodeOfCharacter(SDL_Keycode key) {
    // Letters and the digits 1 to 9 run in the same order as keycodes and as scancodes, so an
    // offset carries over: 'c' is 'a' plus 2, which gives SDL_SCANCODE_A plus 2. Digit 0 comes
    // after 9 among the scancodes, so the switch handles it separately.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - SDLK_a));
    if (key >= SDLK_1 && key <= SDLK_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - SDLK_1));
    switch (key) {
        case SDLK_0: return SDL_SCANCODE_0;
        case SDLK_RETURN: return SDL_SCANCODE_RETURN;
        case SDLK_ESCAPE: return SDL_SCANCODE_ESCAPE;
        case SDLK_BACKSPACE: return SDL_SCANCODE_BACKSPACE;
        case SDLK_TAB: return SDL_SCANCODE_TAB;
        case SDLK_SPACE: return SDL_SCANCODE_SPACE;
        case SDLK_MINUS: return SDL_SCANCODE_MINUS;
        case SDLK_EQUALS: return SDL_SCANCODE_EQUALS;
        case SDLK_LEFTBRACKET: return SDL_SCANCODE_LEFTBRACKET;
        case SDLK_RIGHTBRACKET: return SDL_SCANCODE_RIGHTBRACKET;
        case SDLK_BACKSLASH: return SDL_SCANCODE_BACKSLASH;
        case SDLK_SEMICOLON: return SDL_SCANCODE_SEMICOLON;
        case SDLK_QUOTE: return SDL_SCANCODE_APOSTROPHE;
        case SDLK_BACKQUOTE: return SDL_SCANCODE_GRAVE;
        case SDLK_COMMA: return SDL_SCANCODE_COMMA;
        case SDLK_PERIOD: return SDL_SCANCODE_PERIOD;
        case SDLK_SLASH: return SDL_SCANCODE_SLASH;
        case SDLK_DELETE: return SDL_SCANCODE_DELETE;
        // No table row maps SDL_SCANCODE_UNKNOWN, so VirtualKeyFromScancode turns this result into
        // 0.
        default: return SDL_SCANCODE_UNKNOWN;
    }
}

}  // namespace

// The name becomes an SDL keycode, then a scancode, then the game's virtual-key code. Each step
// that fails ends in 0.
int VirtualKeyFromName(const std::string& name) {
    if (name.empty()) return 0;
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return 0;
    // Keys without a character carry their scancode in the keycode itself.
    if ((key & SDLK_SCANCODE_MASK) != 0)
        return VirtualKeyFromScancode(static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK));
    // The current layout is asked only once video is running. If it is not, or if no key on the
    // layout types the character, the US layout decides.
    SDL_Scancode scancode = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetScancodeFromKey(key) : SDL_SCANCODE_UNKNOWN;
    if (scancode == SDL_SCANCODE_UNKNOWN) scancode = UsScancodeOfCharacter(key);
    return VirtualKeyFromScancode(scancode);
}

// The name comes from the first scancode in the list, which is the scancode of the first table row
// for this code.
std::string NameOfVirtualKey(int virtualKey) {
    const std::vector<SDL_Scancode>& scancodes = ScancodesOfVirtualKey(virtualKey);
    if (!scancodes.empty()) {
        const std::string name = SDL_GetScancodeName(scancodes.front());
        // Ctrl, Shift and Alt answer for both sides: "Left Ctrl" would mislead.
        if (scancodes.size() > 1 && name.rfind("Left ", 0) == 0) return name.substr(5);
        if (!name.empty()) return name;
    }
    // This covers codes with no scancode, and codes whose scancode SDL leaves unnamed. For
    // example, 7 becomes "key 7".
    return "key " + std::to_string(virtualKey);
}

// A variable that is set but empty counts as unset. The empty result tells the caller there is no
// place for the file.
std::string UserConfigFile(const std::string& file) {
    const char* config = SDL_getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::string(config) + "/pellmire/" + file;
    const char* home = SDL_getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/pellmire/" + file;
    return {};
}

}  // namespace platform
