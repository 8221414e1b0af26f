// Controllers through SDL's game controller layer, which gives every known
// pad the same face: a south button, a D-pad, a left stick, Start.
#include "platform/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr int kVkReturn = 0x0D;
constexpr int kVkEscape = 0x1B;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;

SDL_GameController* Pad(void* controller) { return static_cast<SDL_GameController*>(controller); }

}  // namespace

Gamepads::~Gamepads() { CloseAll(); }

void Gamepads::SetPlayerKeys(int player, const PadKeys& keys) {
    if (player >= 0 && player < kPlayers) playerKeys[player] = keys;
}

bool Gamepads::Drives(int player) const {
    return player >= 0 && player < kPlayers && slots[player].controller != nullptr;
}

void Gamepads::CloseAll() {
    const bool running = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    for (Slot& slot : slots) {
        // Once the layer has stopped, SDL has closed every controller itself.
        if (slot.controller && running) SDL_GameControllerClose(Pad(slot.controller));
        slot = Slot{};
    }
    refused.clear();
    down.reset();
    downBefore.reset();
    wentDown.reset();
}

void Gamepads::DropRemoved() {
    bool freed = false;
    for (int player = 0; player < kPlayers; ++player) {
        Slot& slot = slots[player];
        if (!slot.controller || SDL_GameControllerGetAttached(Pad(slot.controller))) continue;
        std::printf("Controller \"%s\" removed: player %d is on the keyboard alone\n", slot.name.c_str(), player + 1);
        SDL_GameControllerClose(Pad(slot.controller));
        slot = Slot{};
        freed = true;
    }
    // A controller turned away for want of a free player takes the freed one.
    if (freed) {
        refused.clear();
        return;
    }
    // A turned-away controller that was pulled out is greeted again when it returns.
    const int count = SDL_NumJoysticks();
    const auto attached = [count](int instance) {
        for (int device = 0; device < count; ++device)
            if (SDL_JoystickGetDeviceInstanceID(device) == instance) return true;
        return false;
    };
    refused.erase(std::remove_if(refused.begin(), refused.end(), [&](int instance) { return !attached(instance); }),
                  refused.end());
}

void Gamepads::TakeUpNew() {
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        if (!SDL_IsGameController(device)) continue;
        const int instance = SDL_JoystickGetDeviceInstanceID(device);
        const bool known = std::any_of(slots.begin(), slots.end(), [&](const Slot& s) { return s.instance == instance; }) ||
                           std::find(refused.begin(), refused.end(), instance) != refused.end();
        if (known) continue;
        const char* name = SDL_GameControllerNameForIndex(device);
        const std::string shown = name ? name : "unnamed controller";
        auto freeSlot = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return s.controller == nullptr; });
        if (freeSlot == slots.end()) {
            std::printf("Controller \"%s\" connected: both players already have one, so it is not used\n",
                        shown.c_str());
            refused.push_back(instance);
            continue;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(device);
        if (!controller) {
            std::printf("Controller \"%s\" connected but cannot be opened: %s\n", shown.c_str(), SDL_GetError());
            refused.push_back(instance);
            continue;
        }
        freeSlot->controller = controller;
        freeSlot->instance = instance;
        freeSlot->name = shown;
        // Whatever it holds as it arrives counts only once let go.
        freeSlot->ignored = Read(controller);
        const int player = static_cast<int>(freeSlot - slots.begin()) + 1;
        std::printf("Controller \"%s\" connected: it drives player %d\n", shown.c_str(), player);
    }
}

Gamepads::Controls Gamepads::Read(void* controller) const {
    SDL_GameController* pad = Pad(controller);
    const auto button = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    Controls c;
    c[UP] = button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickDeadZone;
    c[DOWN] = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickDeadZone;
    c[LEFT] = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickDeadZone;
    c[RIGHT] = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickDeadZone;
    c[SOUTH] = button(SDL_CONTROLLER_BUTTON_A);
    c[EAST] = button(SDL_CONTROLLER_BUTTON_B);
    c[WEST] = button(SDL_CONTROLLER_BUTTON_X);
    c[START] = button(SDL_CONTROLLER_BUTTON_START);
    return c;
}

void Gamepads::Press(const Slot& slot, int player, PadContext in) {
    const Controls active = slot.held & ~slot.ignored;
    const auto press = [&](Control control, int virtualKey) {
        if (active[control] && InRange(virtualKey) && virtualKey != 0) down.set(static_cast<std::size_t>(virtualKey));
    };
    press(START, kVkEscape);
    if (in == PadContext::Menu) {
        press(UP, kVkUp);
        press(DOWN, kVkDown);
        press(LEFT, kVkLeft);
        press(RIGHT, kVkRight);
        press(SOUTH, kVkReturn);
        return;
    }
    const PadKeys& keys = playerKeys[player];
    press(UP, keys.up);
    press(DOWN, keys.down);
    press(LEFT, keys.left);
    press(RIGHT, keys.right);
    for (int key : keys.south) press(SOUTH, key);
    press(EAST, keys.east);
    press(WEST, keys.west);
}

void Gamepads::Refresh() {
    downBefore = down;
    down.reset();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        wentDown.reset();
        return;
    }
    // The game's event pump already did this; a run without a window (tests)
    // has no pump, and a second look costs next to nothing.
    SDL_GameControllerUpdate();
    DropRemoved();
    TakeUpNew();
    const PadContext in = context;
    for (int player = 0; player < kPlayers; ++player) {
        Slot& slot = slots[player];
        if (!slot.controller) continue;
        slot.held = Read(slot.controller);
        // Buttons held across a change of context wait for their release;
        // so does a held direction into a menu, but not out of one: a stick
        // held through "Go" walks at once.
        if (in != readIn) slot.ignored |= slot.held & (in == PadContext::Menu ? Controls().set() : kButtons);
        slot.ignored &= slot.held;
        Press(slot, player, in);
    }
    readIn = in;
    wentDown = down & ~downBefore;
}

}  // namespace platform
