// An emitter along a line segment. It keeps and saves its end points but
// spawns nothing, so it never shows particles.
#pragma once

#include "effects/Emitter.h"

namespace TovaskEngine {

class SubEmitterEdge : public Emitter {
public:
    int Kind() const override { return EK_EDGE; }
    void UpdateParticles(float) override {}
    bool EmitParticle() override { return false; }
    void WriteSubProperties(tinyxml2::XMLElement& subProperties) const override;

    Vec3 edgeStart{-1, 0, 0};
    Vec3 edgeEnd{1, 0, 0};
};

}  // namespace TovaskEngine
