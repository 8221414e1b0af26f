// Key edges and system-held keys from SDL events.
#include "platform/KeyEdges.h"

#include "platform/KeyMap.h"

namespace platform {

namespace {

constexpr int kVkMenu = 0x12;  // Alt

// Every virtual key a physical key answers for: left Ctrl is both Ctrl and
// left Ctrl, and so on.
std::bitset<256> VirtualKeysOf(SDL_Scancode scancode) {
    std::bitset<256> keys;
    for (int vk = 1; vk < 256; ++vk)
        for (SDL_Scancode s : ScancodesOfVirtualKey(vk))
            if (s == scancode) keys.set(static_cast<std::size_t>(vk));
    return keys;
}

}  // namespace

void KeyEdges::Down(int virtualKey) {
    if (InRange(virtualKey)) recording.set(static_cast<std::size_t>(virtualKey));
}

void KeyEdges::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            // A held key repeats its key-down; only the first one is a press.
            if (event.key.repeat) return;
            const std::bitset<256> keys = VirtualKeysOf(event.key.keysym.scancode);
            if ((event.key.keysym.mod & KMOD_ALT) != 0 && !keys.test(kVkMenu)) systemHeld |= keys;
            else recording |= keys;
            return;
        }
        case SDL_KEYUP:
            systemHeld &= ~VirtualKeysOf(event.key.keysym.scancode);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Down(0x01);
            else if (event.button.button == SDL_BUTTON_RIGHT) Down(0x02);
            else if (event.button.button == SDL_BUTTON_MIDDLE) Down(0x04);
            return;
        case SDL_WINDOWEVENT:
            // Keys let go while another window had the focus send no key-up here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) systemHeld.reset();
            return;
        default:
            return;
    }
}

void KeyEdges::TakeSnapshot() {
    snapshot = recording;
    recording.reset();
}

}  // namespace platform
