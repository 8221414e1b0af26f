// Per-frame numbers the renderer and other systems publish for the debug
// overlay and the render benchmark. Graphics owns one record; the overlay
// above it only reads.
#pragma once

namespace TovaskEngine {

struct FrameStats {
    float gpuMs = 0.0f;      // GPU time of the last presented frame, milliseconds (0 when unknown)
    float physicsMs = 0.0f;  // the physics step of the last frame, milliseconds
    float gameLogicMs = 0.0f;  // game logic's update of the last frame, milliseconds
    int spriteCount = 0;     // sprites in the draw list at the last sprite pass
    // What the last rendered frame asked the rasteriser to do: draw calls of
    // the sprite and particle passes, and the screen area of the sprites it
    // drew in full-screen layers (2.0 = every pixel covered twice).
    int drawCalls = 0;
    float spriteLayers = 0.0f;
    // Of those layers, the ones copied from the still backdrop's picture
    // instead of being blended again (see BackdropCache.h); the picture's own
    // drawing, when it is redrawn, counts in spriteLayers.
    float backdropLayers = 0.0f;
};

}  // namespace TovaskEngine
