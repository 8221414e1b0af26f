// A game controller plugged in by a test: SDL's virtual joystick, shaped like
// a standard pad, so SDL's controller layer sees a south button, a D-pad, a
// left stick and Start exactly as with a real one.
#pragma once

#include <SDL.h>

namespace testing_support {

class VirtualPad {
public:
    explicit VirtualPad(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        if (device < 0) return;
        instance = SDL_JoystickGetDeviceInstanceID(device);
        joystick = SDL_JoystickOpen(device);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick != nullptr; }
    // Buttons and axes are numbered as the controller layer numbers them.
    void Button(SDL_GameControllerButton button, bool down) {
        if (joystick) SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        if (joystick) SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
    void Unplug() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int device = 0; device < SDL_NumJoysticks(); ++device)
            if (SDL_JoystickGetDeviceInstanceID(device) == instance) SDL_JoystickDetachVirtual(device);
    }

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;
};

}  // namespace testing_support
