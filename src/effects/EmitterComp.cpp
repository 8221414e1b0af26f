// Emitter components: creation from templates, following the owner, the
// level-file form and registration with the graphics system.
#include "effects/EmitterComp.h"

#include <tinyxml2.h>

#include <memory>

#include "effects/ParticleSystem.h"
#include "engine/Message.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"

namespace TovaskEngine {

ParticleSystem* ActiveParticleSystem() {
    Graphics* graphics = Graphics::Instance();
    // The particle system is a member of the graphics system, so it exists exactly as long as the
    // graphics system does.
    return graphics ? &graphics->particles : nullptr;
}

namespace {

const Sprite* OwnerSprite(const GameObject* owner) {
    return owner ? owner->Get<Sprite>(CT_SPRITE) : nullptr;
}

// Makes an emitter of the given kind from the named template; null for a
// kind that is not an emitter kind or when there is no particle system.
Emitter* CreateOfKind(ParticleSystem& system, int kind, const std::string& name) {
    // Kinds other than these two, including the -1 from EmitterKindFromName, create nothing.
    if (kind == EK_CIRCLE) return system.CreateCircle(name);
    if (kind == EK_EDGE) return system.CreateEdge(name);
    return nullptr;
}

}  // namespace

EmitterComp::EmitterComp(const std::string& templateName_, float depth) : templateName(templateName_) {
    // An empty template name makes a component with no emitters. The registered reader is built
    // this way.
    if (templateName.empty()) return;
    if (ParticleSystem* system = ActiveParticleSystem()) {
        Emitter* emitter = system->CreateCircle(templateName);
        emitter->position.z = depth;
        emitters.push_back(emitter);
    }
}

EmitterComp::~EmitterComp() {
    // Emitters left behind would stay in the particle system for the rest of
    // the run, inactive but still moved every frame and still counted
    // against its capacity; so they go with their component.
    if (emitters.empty()) return;
    ParticleSystem* system = ActiveParticleSystem();
    if (!system) return;
    for (Emitter* emitter : emitters) system->ReleaseEmitter(emitter);
}

void EmitterComp::Initialize() {
    const Sprite* sprite = OwnerSprite(owner);
    if (!sprite) return;
    for (Emitter* emitter : emitters) {
        emitter->active = true;
        // A sprite at depth 5 with an emitter depth offset of -0.1 puts the emitter at z 4.9, just
        // behind the sprite if a lower z means farther back.
        emitter->position.z = emitter->depthOffset + sprite->depth;
    }
}

void EmitterComp::Update(float) {
    const Transform* transform = owner ? owner->Get<Transform>(CT_TRANSFORM) : nullptr;
    if (!transform) return;
    for (Emitter* emitter : emitters) {
        // Only x and y follow the transform; z stays where Initialize or AddEmitter put it.
        emitter->position.x = transform->position.x;
        emitter->position.y = transform->position.y;
    }
}

void EmitterComp::OnAliveChanged(AliveMessage& message) {
    // The flag is set as it comes, with no check of the previous state, so repeated messages do no
    // harm.
    for (Emitter* emitter : emitters) emitter->active = message.alive;
}

void EmitterComp::AddEmitter(const std::string& name) {
    // A name already used here is ignored, so no component holds two emitters of the same template
    // through this call.
    if (FindEmitter(name)) return;
    ParticleSystem* system = ActiveParticleSystem();
    if (!system) return;
    Emitter* emitter = system->Create(name);
    if (!emitter) return;
    // When the owner has no sprite yet, z stays as the new emitter had it until Initialize sets
    // it.
    if (const Sprite* sprite = OwnerSprite(owner)) emitter->position.z = emitter->depthOffset + sprite->depth;
    emitters.push_back(emitter);
}

bool EmitterComp::RemoveEmitter(const std::string& name) {
    for (auto it = emitters.begin(); it != emitters.end(); ++it) {
        if ((*it)->name != name) continue;
        // The emitter is released before it is erased, since erasing the pointer first would lose
        // it. The loop returns at once because erase invalidates `it`.
        if (ParticleSystem* system = ActiveParticleSystem()) system->ReleaseEmitter(*it);
        emitters.erase(it);
        return true;
    }
    return false;
}

void EmitterComp::SetEmitterRotation(const std::string& name, float radians) {
    if (Emitter* emitter = FindEmitter(name)) emitter->SetRotation(radians);
}

void EmitterComp::SetEmitterActive(const std::string& name, bool active) {
    if (Emitter* emitter = FindEmitter(name)) emitter->active = active;
}

Emitter* EmitterComp::FindEmitter(const std::string& name) const {
    for (Emitter* emitter : emitters)
        if (emitter->name == name) return emitter;
    return nullptr;
}

Component* EmitterComp::Clone() const {
    auto* copy = new EmitterComp;
    copy->templateName = templateName;
    copy->type = type;
    copy->owner = owner;
    if (ParticleSystem* system = ActiveParticleSystem()) {
        for (const Emitter* emitter : emitters)
            if (Emitter* fresh = CreateOfKind(*system, emitter->Kind(), emitter->name)) copy->emitters.push_back(fresh);
    }
    return copy;
}

tinyxml2::XMLNode* EmitterComp::Serialize(tinyxml2::XMLNode* parent) {
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("EMITTER_COMP");
    parent->InsertEndChild(element);
    for (const Emitter* emitter : emitters) {
        const char* kind = EmitterKindName(emitter->Kind());
        // An emitter whose Kind() has no element name is not written, so it does not return on the
        // next load.
        if (!kind) continue;
        tinyxml2::XMLElement* child = element->InsertNewChildElement(kind);
        child->SetAttribute("NAME", emitter->name.c_str());
    }
    return element;
}

Component* EmitterComp::Deserialize(const tinyxml2::XMLElement& element, std::string&) const {
    auto* component = new EmitterComp;
    ParticleSystem* system = ActiveParticleSystem();
    if (!system) return component;
    for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const char* name = child->Attribute("NAME");
        // A child with no NAME asks for the template "", and a child name that is no kind gives
        // -1; neither adds an emitter.
        if (Emitter* emitter = CreateOfKind(*system, EmitterKindFromName(child->Name()), name ? name : ""))
            component->emitters.push_back(emitter);
    }
    return component;
}

EmitterComp* CreateEmitter(GameObject* object, const std::string& templateName, float depth) {
    if (!object) return nullptr;
    auto* component = new EmitterComp(templateName, depth);
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) {
        // With a factory, the factory both adds and registers the component. Without one, the same
        // two steps are done by hand.
        factory->AddComponentAndRegister(object, CT_EMITTER, component);
    } else {
        object->AddComponent(CT_EMITTER, component);
        AttachToSystem(*component);
    }
    return component;
}

void RegisterEmitterComponentKind() {
    ComponentKind kind;
    kind.type = CT_EMITTER;
    kind.element = "EMITTER_COMP";
    // The reader is a default component with no emitters; the table keeps it only so its
    // Deserialize can make new components.
    kind.reader = std::make_unique<EmitterComp>();
    kind.attach = [](Component& component) {
        // The cast relies on this entry's attach and detach being called only for CT_EMITTER
        // components, which are always EmitterComp.
        if (Graphics* graphics = Graphics::Instance()) graphics->AddEmitterComp(static_cast<EmitterComp*>(&component));
    };
    kind.detach = [](Component& component) {
        if (Graphics* graphics = Graphics::Instance())
            graphics->RemoveEmitterComp(static_cast<EmitterComp*>(&component));
    };
    RegisterComponentKind(std::move(kind));
}

}  // namespace TovaskEngine
