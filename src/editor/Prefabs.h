// The objects the editor creates from scratch: one per object type ("ADD
// OBJECT"), the box and circle test objects, and the default emitter object.
// Each is an ordinary, live factory object of the current level.
#pragma once

namespace TovaskEngine {

class GameObject;

// The collision shape a type's new object gets.
enum class PrefabBody { None, Box, Circle, Segment };

struct PrefabRow {
    int type;
    PrefabBody body;
    const char* behaviour;  // registry name, or null for none
};

// The row of `type`, or null when it is not an object type.
const PrefabRow* FindPrefab(int type);

// An object named "NoName" of `type` at (0, 0), scale (0.5, 0.5), showing
// the texture alias at the type's position in the alias table, with the
// type's body and behaviour. Null when `type` is not an object type.
GameObject* AddPrefabObject(int type);
// An OTHERS object "~ new object ~" with a box body, or "~ new object2 ~"
// with a circle body, showing "bubble".
GameObject* AddShapePrefab(bool circle);
// An EMITTER object "Emitter" with a box body and an emitter component of
// the template "default".
GameObject* AddDefaultEmitterObject();

}  // namespace TovaskEngine
