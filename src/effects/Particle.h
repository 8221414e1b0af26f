// One particle and the vertex the particle pass draws it with.
#pragma once

#include "engine/Vector.h"

namespace TovaskEngine {

struct Particle {
    Vec3 position;
    Vec3 velocity;    // world units per second
    Vec3 force;       // acceleration, world units per second squared
    Vec2 size;        // drawn width and height
    Vec2 sizeRate;    // per second
    Vec2 direction;   // unit; the quad's orientation
    Vec2 spin;        // cos and sin of the turn applied once per frame
    Vec3 colour;      // r, g, b
    Vec3 colourRate;  // per second
    float alpha = 0.0f;
    float alphaRate = 0.0f;  // per second
    bool alive = false;
    float life = 0.0f;  // seconds left; retired once below zero
};

// The layout the particle shader reads: position, texture coordinate and
// colour with alpha, tightly packed.
struct ParticleVertex {
    float position[3];
    float uv[2];
    float colour[4];
};
static_assert(sizeof(ParticleVertex) == 36, "the particle shader's input layout expects 36-byte vertices");

}  // namespace TovaskEngine
