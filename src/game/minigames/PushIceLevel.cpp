// Push Ice's visit: finding the blocks, marks, rocks and rink in the level
// file, the pushes of every frame of play, and the win rule.
#include "game/minigames/PushIceLevel.h"

#include <string>

#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// The bears start between the two blocks, each beside its own; the file
// mirrors everything about x = 0, so both have the same way to go.
constexpr MinigameSetup kSetup{
    .id = LEVEL_PUSH_ICE,
    .file = "rocklvl",
    .music = nullptr,
    .spawn1 = {-1.5f, 0.0f},
    .spawn2 = {1.5f, 0.0f},
    .startWords = false,
    .scoreDigits = false,
    .weapons = true,
};

constexpr const char* kBlockNames[2] = {"IceBlockP1", "IceBlockP2"};
constexpr const char* kMarkNames[2] = {"IceMarkP1", "IceMarkP2"};
constexpr const char* kRinkName = "IceRink";
// Where blocks may go without a rink: the bears' field.
constexpr IceBox kField{{0.0f, 0.0f}, {19.0f, 11.5f}};

IceBox BoxOf(GameObject* object) {
    const Transform* t = TransformOf(object);
    return t ? IceBox{t->position, t->scale} : IceBox{};
}

}  // namespace

PushIceLevel::PushIceLevel() : MinigameLevel(kSetup) {}

void PushIceLevel::Free() {
    if (Sound* sound = Sound::Instance()) sound->StopAll();
    blocks[0] = blocks[1] = marks[0] = marks[1] = rink = nullptr;
    rocks.clear();
    MinigameLevel::Free();
}

void PushIceLevel::FinishLoad() {
    blocks[0] = blocks[1] = marks[0] = marks[1] = rink = nullptr;
    rocks.clear();
    for (GameObject* object : objects) {
        if (!object || !object->alive) continue;
        for (int i = 0; i < 2; ++i) {
            if (object->name == kBlockNames[i]) blocks[i] = object;
            if (object->name == kMarkNames[i]) marks[i] = object;
        }
        if (object->name == kRinkName) rink = object;
        if (object->type == TREE) rocks.push_back(object);
    }
}

void PushIceLevel::UpdateSpawns(float) {
    const IceBox area = rink ? BoxOf(rink) : kField;
    for (Player player : kBothPlayers) {
        GameObject* bearObject = Bear(player);
        Transform* bearTransform = TransformOf(bearObject);
        const Body* body = bearObject ? bearObject->Get<Body>(CT_BODY) : nullptr;
        if (!bearTransform || !body) continue;
        for (int b = 0; b < 2; ++b) {
            Transform* blockTransform = TransformOf(blocks[b]);
            if (!blockTransform) continue;
            // The rocks and the other block stop a block.
            std::vector<IceBox> obstacles;
            for (GameObject* rock : rocks) obstacles.push_back(BoxOf(rock));
            if (blocks[1 - b]) obstacles.push_back(BoxOf(blocks[1 - b]));
            IceBox bearBox = BoxOf(bearObject);
            IceBox blockBox = BoxOf(blocks[b]);
            PushIceBlock(bearBox, body->GetVelocity(), blockBox, obstacles, area);
            bearTransform->position = bearBox.centre;
            blockTransform->position = blockBox.centre;
        }
    }
}

int PushIceLevel::FindWinner() {
    // Only a bear's own block on its own mark counts; player 1 is asked first.
    for (Player player : kBothPlayers) {
        const int i = Index(player);
        if (blocks[i] && marks[i] && IceBlockOnMark(BoxOf(blocks[i]), BoxOf(marks[i]), kMarkReach))
            return TypeOf(player);
    }
    return kNoWinner;
}

}  // namespace TovaskEngine
