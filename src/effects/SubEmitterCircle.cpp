// Spawning and moving the particles of a circle emitter.
#include "effects/SubEmitterCircle.h"

#include <cmath>

#include "data/XmlValues.h"
#include "engine/Random.h"

namespace TovaskEngine {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kShortestTimedLife = 0.001f;  // seconds

// A uniform draw in [0, 1]. Every draw is its own statement so that the
// order of draws is fixed by the statements below rather than by argument
// evaluation order.
float Draw() { return RandomUnit(); }

// The value between a and b picked by one draw per channel, x first.
Vec2 DrawBetween(const Vec2& a, const Vec2& b) {
    const float x = a.x + Draw() * (b.x - a.x);
    const float y = a.y + Draw() * (b.y - a.y);
    return {x, y};
}

Vec3 DrawBetween(const Vec3& a, const Vec3& b) {
    const float x = a.x + Draw() * (b.x - a.x);
    const float y = a.y + Draw() * (b.y - a.y);
    const float z = a.z + Draw() * (b.z - a.z);
    return {x, y, z};
}

}  // namespace

bool SubEmitterCircle::EmitParticle() {
    // Never more than one below the maximum; written so that no limit can
    // overflow the subtraction.
    if (count + 1 >= maxParticles) return false;

    const float theta = Draw() * kTwoPi;
    const float speed = speedMin + Draw() * (speedMax - speedMin);
    const float cosTheta = std::cos(theta);
    const float sinTheta = std::sin(theta);

    Particle particle;
    // The z draw is kept so the sequence of draws does not depend on the
    // emitter's depth; the offset stays in the emitter's plane.
    const float offsetX = Draw() * scale.x * cosTheta;
    const float offsetY = Draw() * scale.y * sinTheta;
    const float offsetZ = Draw() * scale.z * 0.0f;
    particle.position = position + Vec3(offsetX, offsetY, offsetZ);
    particle.velocity = Vec3(cosTheta, sinTheta, 0.0f) * speed + velocity;
    particle.force = force;

    const float spinAngle = spinMin + Draw() * (spinMax - spinMin);
    particle.spin = Vec2(std::cos(spinAngle), std::sin(spinAngle));
    particle.direction = direction;

    // The minimum is added to a value already drawn from the range, so a range
    // [m, m] starts at 2m. Templates are tuned to this.
    particle.size = startSizeMin + DrawBetween(startSizeMin, startSizeMax);
    const Vec2 endSize = endSizeMin + DrawBetween(endSizeMin, endSizeMax);
    particle.colour = colourStartMin + DrawBetween(colourStartMin, colourStartMax);
    const Vec3 endColour = colourEndMin + DrawBetween(colourEndMin, colourEndMax);
    particle.alpha = alphaStart;

    // A particle without lifetime lives one frame; it must not grow rates of
    // infinity or NaN that would reach the vertex buffer. Lifetimes under a
    // millisecond end within their first frame as well, and dividing by them
    // could leave the float range.
    if (lifetime >= kShortestTimedLife) {
        particle.sizeRate = (endSize - particle.size) / lifetime;
        particle.colourRate = (endColour - particle.colour) / lifetime;
        particle.alphaRate = (alphaEnd - alphaStart) / lifetime;
    }
    particle.alive = true;
    particle.life = lifetime;

    particles.push_back(particle);
    ++count;
    return true;
}

void SubEmitterCircle::UpdateParticles(float dt) {
    for (Particle& p : particles) {
        p.position += p.velocity * dt;
        p.velocity += p.force * dt;
        // The spin is a fixed turn per frame, whatever the frame time.
        const Vec2 d = p.direction;
        p.direction = Vec2(d.x * p.spin.x - d.y * p.spin.y, d.x * p.spin.y + d.y * p.spin.x);
        p.size += p.sizeRate * dt;
        p.colour += p.colourRate * dt;
        p.alpha += p.alphaRate * dt;
        p.life -= dt;
    }
}

void SubEmitterCircle::WriteSubProperties(tinyxml2::XMLElement& subProperties) const {
    WriteFloat(subProperties, "RADIUS", radius);
}

}  // namespace TovaskEngine
