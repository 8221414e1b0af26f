#include "game/gameplay/TutorialKeys.h"

#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/KeyCaps.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// Just in front of the page, as its bears are.
constexpr float kAbovePage = 0.001f;

// A cell's size over the cap's height: the sprite covers the whole cell.
constexpr float kCellOverCap = kKeyCapCellHeight / kKeyCapHeight;
constexpr float kCellAspect = kKeyCapCellWidth / kKeyCapCellHeight;

// Printed by `tools/scenes.py --key-caps`; a new page adds its rows.
constexpr TutorialKeyCap kTutorialKeyCaps[] = {
    {"ForestMazeTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"ForestMazeTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"ForestMazeTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"ForestMazeTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"CrownTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"CrownTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"CrownTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"CrownTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"CrownTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"CrownTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"CrownTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"CrownTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"FroggerTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"FroggerTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"FroggerTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"FroggerTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"FroggerTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"FroggerTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"FroggerTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"FroggerTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"MazeRunTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"MazeRunTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"MazeRunTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"BallTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"BallTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"BallTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"BallTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"BallTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"BallTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"BallTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"BallTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"MinionRunTutorial", 0, &PlayerKeys::left, 0.7026f, 0.7875f, 0.0520f},
    {"MinionRunTutorial", 0, &PlayerKeys::right, 0.7377f, 0.7875f, 0.0520f},
    {"MinionRunTutorial", 1, &PlayerKeys::left, 0.2326f, 0.7875f, 0.0520f},
    {"MinionRunTutorial", 1, &PlayerKeys::right, 0.2677f, 0.7875f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::horizontalAction, 0.3734f, 0.7875f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::verticalAction, 0.4085f, 0.7875f, 0.0520f},
    {"ArenaTutorial", 0, &PlayerKeys::diagonalAction, 0.4436f, 0.7875f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::horizontalAction, 0.8434f, 0.7875f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::verticalAction, 0.8785f, 0.7875f, 0.0520f},
    {"ArenaTutorial", 1, &PlayerKeys::diagonalAction, 0.9136f, 0.7875f, 0.0520f},
    {"MemoryHuntTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"MemoryHuntTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"MemoryHuntTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"MemoryHuntTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", 0, &PlayerKeys::up, 0.2729f, 0.7573f, 0.0520f},
    {"CoinHuntTutorial", 0, &PlayerKeys::left, 0.2402f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", 0, &PlayerKeys::down, 0.2729f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", 0, &PlayerKeys::right, 0.3057f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", 1, &PlayerKeys::up, 0.7429f, 0.7573f, 0.0520f},
    {"CoinHuntTutorial", 1, &PlayerKeys::left, 0.7102f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", 1, &PlayerKeys::down, 0.7429f, 0.8197f, 0.0520f},
    {"CoinHuntTutorial", 1, &PlayerKeys::right, 0.7757f, 0.8197f, 0.0520f},
};

}  // namespace

std::span<const TutorialKeyCap> TutorialKeyCaps() { return kTutorialKeyCaps; }

TutorialKeys ShowTutorialKeys(GameObject* page) {
    TutorialKeys keys;
    GameObjectFactory* factory = GameObjectFactory::Instance();
    const Sprite* pageSprite = SpriteOf(page);
    if (!factory || !pageSprite || !TransformOf(page)) return keys;
    keys.page = page;
    for (const TutorialKeyCap& spot : TutorialKeyCaps()) {
        if (spot.page != pageSprite->texture) continue;
        // A picture only: no body, so it never touches the bears in play.
        GameObject* cap = factory->CreateObject(BACKGROUND, "TutorialKey");
        factory->CreateTransform(cap, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        Sprite* sprite = CreateSprite(cap, "TutorialKey", kKeyCapSheet, pageSprite->depth + kAbovePage);
        if (sprite) sprite->frame = KeyCapCell(BoundKeys(spot.player).*spot.action);
        cap->Start();
        keys.caps.push_back({&spot, cap});
    }
    FollowTutorialKeys(keys);
    return keys;
}

void FollowTutorialKeys(const TutorialKeys& keys) {
    const Transform* page = TransformOf(keys.page);
    const Sprite* pageSprite = SpriteOf(keys.page);
    if (!page || !pageSprite) return;
    // The page's quad spans twice its scale; spots count from its top-left.
    const Vec2 size = page->scale * 2.0f;
    const Vec2 topLeft = page->position - page->scale;
    for (const TutorialKeys::Shown& shown : keys.caps) {
        Transform* transform = TransformOf(shown.cap);
        Sprite* sprite = SpriteOf(shown.cap);
        if (!transform || !sprite) continue;
        const TutorialKeyCap& spot = *shown.spot;
        transform->position = {topLeft.x + spot.x * size.x, topLeft.y + spot.y * size.y};
        const float halfHeight = 0.5f * spot.height * size.y * kCellOverCap;
        transform->scale = {halfHeight * kCellAspect, halfHeight};
        sprite->material.transparency = pageSprite->material.transparency;
    }
}

}  // namespace TovaskEngine
