#include "graphics/BackdropCache.h"

#include <algorithm>
#include <cstring>

namespace TovaskEngine {

bool BackdropItem::operator==(const BackdropItem& other) const {
    // The material goes to the shader byte for byte, so bytes are compared.
    return textureName == other.textureName && sheet == other.sheet && frame == other.frame &&
           minified == other.minified && worldViewProjection == other.worldViewProjection &&
           std::memcmp(&material, &other.material, sizeof material) == 0;
}

BackdropCache::Plan BackdropCache::Next(const BackdropFrame& frame) {
    const std::size_t n = frame.items.size();
    std::vector<int> nowSteady(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (i < previous.size() && frame.items[i] == previous[i]) nowSteady[i] = steady[i] + 1;
    previous.assign(frame.items.begin(), frame.items.end());
    steady = std::move(nowSteady);

    std::size_t count = 0;
    while (count < n && steady[count] >= kSteadyFrames) ++count;

    // Depths do not grow along the list, so only the last sprite of the run
    // has to be compared with what follows it.
    const auto clearlyNearer = [&](std::size_t run) {
        const std::int64_t nearestOfRun = frame.depths[run - 1];
        if (run < n && !(frame.depths[run] + kDepthSteps < nearestOfRun)) return false;
        return !frame.farthestParticle || *frame.farthestParticle + kDepthSteps < nearestOfRun;
    };
    while (count > 0 && !clearlyNearer(count)) --count;

    float layers = 0.0f;
    for (std::size_t i = 0; i < count; ++i) layers += frame.layers[i];
    if (layers < kWorthLayers) return Plan{};

    const bool same = pictured.size() == count && picturedWidth == frame.width && picturedHeight == frame.height &&
                      std::equal(pictured.begin(), pictured.end(), frame.items.begin());
    if (same) return Plan{count, false};
    pictured.assign(frame.items.begin(), frame.items.begin() + static_cast<std::ptrdiff_t>(count));
    picturedWidth = frame.width;
    picturedHeight = frame.height;
    return Plan{count, true};
}

void BackdropCache::Forget() {
    pictured.clear();
    picturedWidth = picturedHeight = 0;
}

}  // namespace TovaskEngine
