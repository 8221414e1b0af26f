// Settings shared by every emitter kind, and the kind names used in files.
#include "effects/Emitter.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace TovaskEngine {

const char* EmitterKindName(int kind) {
    // std::size gives the number of names in the table (two); any kind outside 0..1 gets null.
    if (kind < 0 || kind >= static_cast<int>(std::size(kEmitterKindNames))) return nullptr;
    return kEmitterKindNames[kind];
}

int EmitterKindFromName(const char* element) {
    if (!element) return -1;
    // The match is exact and case-sensitive, so "e_circle" gives -1, as do a null pointer and any
    // unlisted name.
    for (int kind = 0; kind < static_cast<int>(std::size(kEmitterKindNames)); ++kind)
        if (std::strcmp(element, kEmitterKindNames[kind]) == 0) return kind;
    return -1;
}

void Emitter::SetRotation(float radians) {
    rotation = radians;
    // rotation π/2 gives direction (cos, sin) = (0, 1), with cos off from zero only by rounding.
    direction = Vec2(std::cos(radians), std::sin(radians));
}

void Emitter::CopySettings(const Emitter& source) {
    scale = source.scale;
    rotation = source.rotation;
    // direction is copied along with rotation, so the pair stays matched without working out cos
    // and sin again.
    direction = source.direction;
    velocity = source.velocity;
    force = source.force;
    startSizeMin = source.startSizeMin;
    startSizeMax = source.startSizeMax;
    endSizeMin = source.endSizeMin;
    endSizeMax = source.endSizeMax;
    spinMin = source.spinMin;
    spinMax = source.spinMax;
    colourStartMin = source.colourStartMin;
    colourStartMax = source.colourStartMax;
    colourEndMin = source.colourEndMin;
    colourEndMax = source.colourEndMax;
    alphaStart = source.alphaStart;
    alphaEnd = source.alphaEnd;
    speedMin = source.speedMin;
    speedMax = source.speedMax;
    lifetime = source.lifetime;
    maxParticles = source.maxParticles;
    emitRate = source.emitRate;
    depthOffset = source.depthOffset;
    uvIndex = source.uvIndex;
    name = source.name;
}

}  // namespace TovaskEngine
