// Per-frame numbers the renderer and other systems publish for the debug
// overlay. Graphics owns one record; the overlay above it only reads.
#pragma once

namespace TovaskEngine {

struct FrameStats {
    float gpuMs = 0.0f;      // GPU time of the last presented frame, milliseconds (0 when unknown)
    float physicsMs = 0.0f;  // the physics step of the last frame, milliseconds
    int spriteCount = 0;     // sprites in the draw list at the last sprite pass
};

}  // namespace TovaskEngine
