// The emitter that sprays particles from a spot in random directions.
#pragma once

#include "effects/Emitter.h"

namespace TovaskEngine {

class SubEmitterCircle : public Emitter {
public:
    int Kind() const override { return EK_CIRCLE; }
    void UpdateParticles(float dt) override;
    bool EmitParticle() override;
    void WriteSubProperties(tinyxml2::XMLElement& subProperties) const override;

    // Stored and saved; spawning uses `scale` instead.
    float radius = 1.0f;
};

}  // namespace TovaskEngine
