// The emitter component: particle emitters attached to a game object. It
// keeps them at the owner's position, just in front of (or behind) the
// owner's sprite, and switches them with the owner's alive flag. The
// particle system owns the emitters; the component only points at them.
#pragma once

#include <string>
#include <vector>

#include "objects/Component.h"

namespace TovaskEngine {

class Emitter;
class GameObject;
class ParticleSystem;

class EmitterComp : public Component {
public:
    // With a template name, starts with one circle emitter made from it.
    // `depth` is the emitters' starting z until Initialize puts them at the
    // owner's sprite depth plus their own depth offset.
    explicit EmitterComp(const std::string& templateName = "", float depth = 0.0f);
    // Switches the emitters off and hands them back to the particle system,
    // which drops them with their particles.
    ~EmitterComp() override;
    EmitterComp(const EmitterComp&) = delete;
    EmitterComp& operator=(const EmitterComp&) = delete;

    // With a sprite on the owner: every emitter is switched on and placed at
    // the sprite's depth plus its depth offset. Without one nothing changes.
    void Initialize() override;
    // EMITTER_COMP with one E_CIRCLE or E_EDGE child per emitter, NAME = its template.
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override;
    // Each E_CIRCLE / E_EDGE child becomes a fresh emitter of its NAME's
    // template, in document order; other children are skipped.
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override;
    // Fresh emitters from the templates the emitters here were made from;
    // edits made to these emitters are not copied.
    Component* Clone() const override;
    // Emitters shine and emit exactly while the owner is alive.
    void OnAliveChanged(AliveMessage& message) override;

    // Once per frame, before the particles are emitted: the emitters follow
    // the owner's transform in x and y.
    void Update(float dt);

    // Adds an emitter of the named template unless one of that name is here
    // already. A name that is no template adds nothing.
    void AddEmitter(const std::string& name);
    // Drops the first emitter of that name from this component and from the
    // particle system; false when there is none.
    bool RemoveEmitter(const std::string& name);
    // Turns the first emitter of that name (radians); its direction follows.
    void SetEmitterRotation(const std::string& name, float radians);
    // Switches the first emitter of that name on or off.
    void SetEmitterActive(const std::string& name, bool active);
    // The first emitter of that name, or null.
    Emitter* FindEmitter(const std::string& name) const;

    std::string templateName;
    std::vector<Emitter*> emitters;  // owned by the particle system
};

// Makes an emitter component of `templateName` (see the constructor for
// `depth`), adds it to `object` and registers it with the graphics system.
EmitterComp* CreateEmitter(GameObject* object, const std::string& templateName, float depth);

// Enters EMITTER_COMP in the component-kind table: level files can hold it
// and the factory hands each one to the graphics system's emitter list. The
// particle system does this when it is built; calling it again is harmless.
void RegisterEmitterComponentKind();

// The particle system of the graphics system, or null when there is none.
ParticleSystem* ActiveParticleSystem();

}  // namespace TovaskEngine
