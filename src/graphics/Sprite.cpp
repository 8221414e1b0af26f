// SPRITE element reading and writing.
#include "graphics/Sprite.h"

#include <tinyxml2.h>

#include "data/FileDocument.h"
#include "data/XmlValues.h"
#include "graphics/Graphics.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"

namespace TovaskEngine {

// The element is appended to `parent` and returned. Frame, drawScale and material are not written,
// so a reloaded sprite has their defaults.
tinyxml2::XMLNode* Sprite::Serialize(tinyxml2::XMLNode* parent) {
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("SPRITE");
    element->SetAttribute("TEXTURE", texture.c_str());
    element->SetAttribute("NAME", name.c_str());
    WriteFloat(*element, "DEPTH", depth);
    parent->InsertEndChild(element);
    return element;
}

// NAME is checked before TEXTURE, so an element lacking both reports only NAME. The alias is
// checked against the registry only when a Graphics instance exists, with the file name and line
// for its message. Whatever that check finds, the sprite is still built.
Component* Sprite::Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const {
    std::string readName;
    std::string readTexture;
    if (!ReadString(element, "NAME", readName)) {
        problem = "SPRITE has no NAME";
        return nullptr;
    }
    if (!ReadString(element, "TEXTURE", readTexture)) {
        problem = "SPRITE has no TEXTURE";
        return nullptr;
    }
    if (Graphics* graphics = Graphics::Instance())
        graphics->textures.CheckListed(readTexture,
                                       FileNameOf(element) + " line " + std::to_string(element.GetLineNum()));
    return new Sprite(readName, readTexture, ReadFloat(element, "DEPTH", 0.0f, kWorldValue));
}

// A null object returns nullptr before anything is allocated.
Sprite* CreateSprite(GameObject* object, const std::string& name, const std::string& texture, float depth) {
    if (!object) return nullptr;
    auto* sprite = new Sprite(name, texture, depth);
    // The owner is set before either registration path runs.
    sprite->owner = object;
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) {
        factory->AddComponentAndRegister(object, CT_SPRITE, sprite);
    } else {
        object->AddComponent(CT_SPRITE, sprite);
        AttachToSystem(*sprite);
    }
    return sprite;
}

}  // namespace TovaskEngine
