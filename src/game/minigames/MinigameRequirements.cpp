// The required-object check of the minigames' level files.
#include "game/minigames/MinigameRequirements.h"

#include <algorithm>

#include "objects/GameObject.h"

namespace TovaskEngine {

const RequiredObject* FindMissingObject(int level, const std::vector<GameObject*>& objects) {
    for (const RequiredObject& required : kRequiredObjects) {
        // Rows of other minigames are skipped, so a level id without rows in the table never
        // reports anything missing.
        if (required.level != level) continue;
        const bool present = std::any_of(objects.begin(), objects.end(), [&](const GameObject* object) {
            // Only alive objects count; kAnyType skips the type test and a null name skips the
            // name test, otherwise both must match.
            return object && object->alive && (required.type == kAnyType || object->type == required.type) &&
                   (!required.name || object->name == required.name);
        });
        if (!present) return &required;
    }
    return nullptr;
}

}  // namespace TovaskEngine
