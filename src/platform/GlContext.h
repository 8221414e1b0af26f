// OpenGL context helpers the renderer needs beyond the window interface.
#pragma once

#include <string>

namespace platform {

// Asks for presentation synchronised to the display (1) or not (0). Some
// displays (a virtual X server) cannot honour it; false then.
bool SetSwapInterval(int interval);

// Name of the primary display as the platform reports it; empty when unknown.
std::string PrimaryDisplayName();

}  // namespace platform
