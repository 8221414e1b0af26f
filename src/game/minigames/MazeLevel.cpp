// Hedge maze: keys picked up by position while the game runs, the key icons,
// the win in the exit with the key (player 1 asked first) and the camera shift.
#include "game/minigames/MazeLevel.h"

#include <memory>

#include "effects/EmitterComp.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_MAZE,
    .file = "maze9",
    .music = "BGAncientRuins",
    .musicFirst = true,
    .spawn1 = {-17.538f, 10.191f},
    .spawn2 = {17.252f, 10.191f},
    .followMouse = true,
};

// The objects the level adds to the maze. Each key lies deep in the other
// half of the maze from its bear's corner; the icons sit in the walled-off
// bay at the bottom middle and appear when their key is collected.
struct MazeObject {
    const char* objectName;
    int type;
    Vec2 position;
    Vec2 scale;
    const char* spriteName;
    const char* texture;
    float depth;
    float transparency;
    bool glows;  // a faint particle glow marks a key lying in the maze
};

constexpr MazeObject kP2Key{"UnivCoin", OTHERS, {-15.145878f, -6.609482f}, {0.55f, 0.95f}, "CoinP2", "Key2",
                            1.02f, 1.0f, true};
constexpr MazeObject kP1Key{"UnivCoin", OTHERS, {18.446554f, -5.443144f}, {0.55f, 0.95f}, "CoinP1", "Key",
                            1.02f, 1.0f, true};
constexpr MazeObject kP1Icon{"Player1Key", BACKGROUND, {-5.0f, 10.6f}, {1.0f, 1.0f}, "Player1Key", "Key",
                             1.5f, 0.0f, false};
constexpr MazeObject kP2Icon{"Player2Key", BACKGROUND, {5.0f, 10.6f}, {1.0f, 1.0f}, "Player2Key", "Key2",
                             1.5f, 0.0f, false};

constexpr const char* kKeyGlow = "player";
// Keeps the glow's particles just behind the key.
constexpr float kKeyGlowValue = -0.001f;

GameObject* Build(const MazeObject& row) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    GameObject* object = factory->CreateObject(row.type, row.objectName);
    factory->CreateTransform(object, row.position.x, row.position.y, row.scale.x, row.scale.y, 0.0f);
    CreateBody(object, std::make_unique<ShapeAABB>());
    if (Sprite* sprite = CreateSprite(object, row.spriteName, row.texture, row.depth))
        sprite->material.transparency = row.transparency;
    if (row.glows) CreateEmitter(object, kKeyGlow, kKeyGlowValue);
    object->Start();
    return object;
}

}  // namespace

MazeLevel::MazeLevel() : MinigameLevel(kSetup) {}

void MazeLevel::SetUpLevel() {
    p2KeyPickup = Build(kP2Key);
    p1KeyPickup = Build(kP1Key);
    p1KeyIcon = Build(kP1Icon);
    p2KeyIcon = Build(kP2Icon);
    p1HasKey = p2HasKey = false;
    p1KeySaid = p2KeySaid = false;
    // Relative to where the level switch left the camera, which is its rest
    // position: the switch also puts it back for the next level.
    if (Graphics* graphics = Graphics::Instance()) graphics->camera.position += kCameraShift;
}

void MazeLevel::UpdateSpawns(float) {
    // Only while the game runs: a bear standing on its key during the start
    // words gets it in the first frame of play.
    CollectKey(Player::Two, kP2KeyArea, p2KeyPickup, p2HasKey, p2KeySaid);
    CollectKey(Player::One, kP1KeyArea, p1KeyPickup, p1HasKey, p1KeySaid);
}

void MazeLevel::CollectKey(Player player, const FieldArea& area, GameObject* pickup, bool& hasKey, bool& said) {
    if (!BearIn(player, area)) return;
    hasKey = true;
    // Destroying the key again while the bear stays on its spot does nothing.
    if (GameObjectFactory* factory = GameObjectFactory::Instance(); factory && pickup) factory->Destroy(pickup);
    if (said) return;
    if (Sound* sound = Sound::Instance()) sound->PlayFX("FXKeyCollect");
    said = true;
}

void MazeLevel::UpdateRules(float) {
    if (p1HasKey) SetTransparency(p1KeyIcon, 1.0f);
    if (p2HasKey) SetTransparency(p2KeyIcon, 1.0f);
}

int MazeLevel::FindWinner() {
    // Both bears can finish in the same frame: player 1 is asked first.
    if (p1HasKey && BearIn(Player::One, kP1Exit)) return PLAYER1;
    if (p2HasKey && BearIn(Player::Two, kP2Exit)) return PLAYER2;
    return kNoWinner;
}

}  // namespace TovaskEngine
