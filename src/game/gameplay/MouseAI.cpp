/*
 * Cursor behaviour with no per-frame work: each contact with an object other than the background
 * is offered to physics as the picked object; contacts naming no object are ignored.
 */
#include "game/gameplay/MouseAI.h"

#include "engine/Message.h"
#include "objects/GameObject.h"
#include "objects/Vocabulary.h"
#include "physics/Physics.h"

namespace TovaskEngine {

subAI* mouseAI::Clone(AI* newOwner) const {
    auto* copy = new mouseAI();
    copy->owner = newOwner;
    return copy;
}

void mouseAI::OnCollide(CollideMessage& message) {
    if (!message.other || message.other->type == BACKGROUND) return;
    if (Physics* physics = Physics::Instance()) physics->OfferPickedObject(message.other);
}

}  // namespace TovaskEngine
