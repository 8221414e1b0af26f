// A source of particles: the settings every particle it spawns starts from,
// and the particles it owns. Circle and edge emitters derive from it.
#pragma once

#include <string>
#include <vector>

#include "effects/Particle.h"
#include "engine/Vector.h"

namespace tinyxml2 { class XMLElement; }

namespace TovaskEngine {

// Emitter kinds, as stored in files and returned by Kind().
enum EmitterKind : int {
    EK_EDGE = 0,
    EK_CIRCLE = 1,
};

// Element names of the kinds, indexed by EmitterKind.
inline constexpr const char* kEmitterKindNames[] = {"E_EDGE", "E_CIRCLE"};

// The element name of `kind`, or null when it is not a kind.
const char* EmitterKindName(int kind);
// The kind named by `element`, or -1.
int EmitterKindFromName(const char* element);

class Emitter {
public:
    Emitter() = default;
    Emitter(const Emitter&) = default;
    Emitter& operator=(const Emitter&) = default;
    virtual ~Emitter() = default;

    virtual int Kind() const = 0;
    // Moves, turns, grows and fades every particle by one frame of `dt` seconds.
    virtual void UpdateParticles(float dt) = 0;
    // Spawns one particle when there is room; returns whether it did.
    virtual bool EmitParticle() = 0;
    // Writes the kind's own settings into `subProperties` (the
    // SUB_PROPERTIES element of the template file).
    virtual void WriteSubProperties(tinyxml2::XMLElement& subProperties) const = 0;

    // Sets `rotation` (radians) and the matching unit `direction`.
    void SetRotation(float radians);
    // Takes every template setting of `source` (everything the template file
    // holds, plus the name), keeping this emitter's position, particles,
    // count, timer and active flag.
    void CopySettings(const Emitter& source);

    Vec3 position;             // spawn centre
    Vec3 scale{1, 1, 1};       // x and y bound the spawn offset
    float rotation = 0.0f;     // radians; initial particle orientation
    Vec3 velocity;             // added to every new particle's velocity
    Vec3 force;                // every particle's acceleration
    Vec2 startSizeMin{1, 1};
    Vec2 startSizeMax{1, 1};
    Vec2 endSizeMin{1, 1};
    Vec2 endSizeMax{1, 1};
    float spinMin = 0.0f;      // radians per frame
    float spinMax = 0.0f;
    Vec3 colourStartMin{1, 1, 1};
    Vec3 colourStartMax{1, 1, 1};
    Vec3 colourEndMin{1, 1, 1};
    Vec3 colourEndMax{1, 1, 1};
    float alphaStart = 1.0f;
    float alphaEnd = 1.0f;
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float lifetime = 0.0f;     // seconds
    int maxParticles = 100;
    int count = 0;             // live particles
    float emitRate = 1.0f;     // particles per second
    float emitTimer = 0.0f;    // seconds accumulated towards the next emission
    bool active = true;        // emits and is drawn only while set
    float depthOffset = 0.0f;  // added to the owner's sprite depth
    int uvIndex = 0;           // cell of the particle sheet
    std::string name;          // the template it was made from
    std::vector<Particle> particles;
    Vec2 direction{1, 0};      // (cos rotation, sin rotation)

    // Room made for particles when a live emitter is created, so that typical
    // emitters never reallocate while they run.
    static constexpr std::size_t kReservedParticles = 500;
};

}  // namespace TovaskEngine
