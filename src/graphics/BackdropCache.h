// Which of the farthest sprites to take from a picture drawn in an earlier
// frame. Most scenes lie on a still backdrop: the background picture and the
// plates, frames and scenery in front of it look the same frame after frame,
// yet blending them costs the software rasteriser as much as the rest of the
// frame together. The sprite pass draws such a run of leading sprites once
// into an off-screen picture and, while they stay as they are, copies that
// picture to the screen in one unblended pass instead.
//
// The copy has colour only; the depth buffer under it keeps its cleared
// value. So the run ends where something drawn after it could meet the depth
// the run would have written: a later sprite or a particle not clearly
// nearer than the nearest sprite of the run. Then every depth test of the
// frame comes out as it would without the copy, and so does every pixel.
//
// This class only decides; it makes no GL call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "graphics/Sprite.h"
#include "graphics/TextureRegistry.h"

namespace TovaskEngine {

// Everything the pixels of one sprite draw depend on.
struct BackdropItem {
    unsigned textureName = 0;  // the GL texture
    Sheet sheet;
    int frame = 0;
    bool minified = false;  // the filtering chosen for it
    SpriteMaterial material;
    glm::mat4 worldViewProjection{1.0f};

    bool operator==(const BackdropItem& other) const;
};

// One sprite draw of a frame, as the backdrop sees it.
struct BackdropDraw {
    BackdropItem item;
    std::int64_t depth = 0;  // quantized depth; smaller is nearer
    float layers = 0.0f;     // screen area, in full-screen layers
};

// One frame's sprite draws, farthest first.
struct BackdropFrame {
    std::span<const BackdropDraw> draws;
    // Leading draws that a full-screen opaque sprite hides this frame: they
    // are not drawn and never pictured, yet they are watched, so that when
    // the cover goes (a tutorial page, a fade) the backdrop behind it is
    // known to be still and is pictured at once instead of frames later.
    std::size_t hidden = 0;
    std::optional<std::int64_t> farthestParticle;  // quantized depth, when particles are drawn
    int width = 0;  // of the viewport, in pixels
    int height = 0;
};

class BackdropCache {
public:
    // A sprite joins the backdrop after this many frames unchanged, so one
    // that changes every few frames does not have the picture redrawn each time.
    static constexpr int kSteadyFrames = 10;
    // The copy costs the rasteriser about half of what blending one
    // full-screen layer costs: a smaller backdrop is not worth it.
    static constexpr float kWorthLayers = 0.75f;
    // A picture still good for this frame is drawn again with more sprites
    // only when they add this much. Drawing the picture costs the rasteriser
    // a whole frame's worth of blending in one frame, which is late; a few
    // small sprites that keep coming and going (warning signs, pick-ups)
    // would have it redrawn twice for every time they change.
    static constexpr float kWorthGrowing = 0.25f;
    // Depth-buffer steps by which whatever follows the backdrop must be nearer
    // than it, so that rounding cannot make the two tie.
    static constexpr std::int64_t kDepthSteps = 4;

    struct Plan {
        // Leading draws taken from the picture (0: none), counted after the
        // hidden ones.
        std::size_t count = 0;
        bool redraw = false;    // the picture must be drawn from them first
    };

    // Called once per drawn frame with that frame's draws.
    Plan Next(const BackdropFrame& frame);
    // The picture is lost (its GL objects could not be made or were rebuilt).
    void Forget();

private:
    std::vector<BackdropItem> previous;  // last frame's draws
    std::vector<int> steady;             // frames each of them has stayed unchanged
    std::vector<BackdropItem> pictured;  // the draws the picture holds
    int picturedWidth = 0;
    int picturedHeight = 0;
};

}  // namespace TovaskEngine
