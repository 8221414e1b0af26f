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
    const std::span<const BackdropDraw> all = frame.draws;
    const std::size_t n = all.size();
    // Counted in place: entry i still holds last frame's count for the draw
    // that was at i then.
    steady.resize(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        steady[i] = i < previous.size() && all[i].item == previous[i] ? steady[i] + 1 : 0;
    previous.resize(n);
    for (std::size_t i = 0; i < n; ++i) previous[i] = all[i].item;

    const std::size_t hidden = std::min(frame.hidden, n);
    const std::span<const BackdropDraw> draws = all.subspan(hidden);
    const std::size_t shown = draws.size();
    std::size_t count = 0;
    while (count < shown && steady[hidden + count] >= kSteadyFrames) ++count;

    // Depths do not grow along the list, so only the last sprite of a run
    // has to be compared with what follows it.
    const auto clearlyNearer = [&](std::size_t run) {
        const std::int64_t nearestOfRun = draws[run - 1].depth;
        if (run < shown && !(draws[run].depth + kDepthSteps < nearestOfRun)) return false;
        return !frame.farthestParticle || *frame.farthestParticle + kDepthSteps < nearestOfRun;
    };
    while (count > 0 && !clearlyNearer(count)) --count;
    const auto layersOf = [&](std::size_t from, std::size_t to) {
        float layers = 0.0f;
        for (std::size_t i = from; i < to; ++i) layers += draws[i].layers;
        return layers;
    };

    // The picture drawn earlier serves as long as it holds exactly the first
    // sprites of this frame, however long they have been still.
    const auto sameItem = [](const BackdropItem& item, const BackdropDraw& draw) { return item == draw.item; };
    const std::size_t held = pictured.size();
    const bool stillGood = held > 0 && held <= shown && picturedWidth == frame.width &&
                           picturedHeight == frame.height &&
                           std::equal(pictured.begin(), pictured.end(), draws.begin(), sameItem) && clearlyNearer(held);
    if (stillGood && (count <= held || layersOf(held, count) < kWorthGrowing)) return Plan{held, false};

    if (layersOf(0, count) < kWorthLayers) return Plan{};
    pictured.resize(count);
    for (std::size_t i = 0; i < count; ++i) pictured[i] = draws[i].item;
    picturedWidth = frame.width;
    picturedHeight = frame.height;
    return Plan{count, true};
}

void BackdropCache::Forget() {
    pictured.clear();
    picturedWidth = picturedHeight = 0;
}

}  // namespace TovaskEngine
