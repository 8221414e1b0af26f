// SDL2 implementation of the OpenGL context helpers.
#include "platform/GlContext.h"

#include <SDL.h>

namespace platform {

bool SetSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

std::string PrimaryDisplayName() {
    const char* name = SDL_GetDisplayName(0);
    return name ? name : "";
}

}  // namespace platform
