#include "game/gameplay/TutorialBears.h"

#include "game/flow/CharacterChoice.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// A bear's place on its page: the centre as fractions of the page's width
// and height from its top-left corner, the drawn size as a fraction of the
// page's width, and the cell of the bear sheet (facing and stride).
struct BearSpot {
    float x;
    float y;
    float size;
    int frame;
};

struct PageBears {
    int levelId;
    BearSpot spots[2];  // player 1, player 2
};

// Printed by `tools/scenes.py`, which draws the pages without these bears;
// run it again after moving a bear in a page's picture.
constexpr PageBears kPageBears[] = {
    {LEVEL_MINI1, {{0.3976f, 0.3160f, 0.0688f, 6}, {0.4406f, 0.3762f, 0.0688f, 8}}},
    {LEVEL_MINI2, {{0.2600f, 0.4794f, 0.0946f, 1}, {0.3976f, 0.4880f, 0.0860f, 12}}},
    {LEVEL_MINI3, {{0.1052f, 0.4450f, 0.0688f, 15}, {0.4148f, 0.4450f, 0.0688f, 14}}},
    {LEVEL_MAZE, {{0.1439f, 0.5540f, 0.0347f, 15}, {0.3761f, 0.5540f, 0.0347f, 14}}},
    {LEVEL_BALL, {{0.2084f, 0.4450f, 0.0688f, 15}, {0.3460f, 0.4966f, 0.0688f, 14}}},
    {LEVEL_MINI8, {{0.3116f, 0.5826f, 0.0688f, 3}, {0.2256f, 0.5826f, 0.0688f, 5}}},
};

// Just in front of the page.
constexpr float kAbovePage = 0.001f;

const PageBears* PageBearsOf(int levelId) {
    for (const PageBears& row : kPageBears)
        if (row.levelId == levelId) return &row;
    return nullptr;
}

}  // namespace

TutorialBears ShowTutorialBears(int levelId, GameObject* page) {
    TutorialBears tutorial;
    const PageBears* row = PageBearsOf(levelId);
    GameObjectFactory* factory = GameObjectFactory::Instance();
    const Sprite* pageSprite = SpriteOf(page);
    if (!row || !factory || !pageSprite || !TransformOf(page)) return tutorial;
    tutorial.levelId = levelId;
    tutorial.page = page;
    const CharacterChoice& choice = characterChoice();
    const char* names[2] = {"P1TutorialBear", "P2TutorialBear"};
    for (int i = 0; i < 2; ++i) {
        // A picture only: no body, so it never touches the bears in play.
        GameObject* bear = factory->CreateObject(BACKGROUND, names[i]);
        factory->CreateTransform(bear, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        Sprite* sprite =
            CreateSprite(bear, names[i], i == 0 ? choice.p1Character : choice.p2Character, pageSprite->depth + kAbovePage);
        if (sprite) sprite->frame = row->spots[i].frame;
        bear->InitializeComponents();
        bear->SetAlive(true);
        tutorial.bears[i] = bear;
    }
    FollowTutorialPage(tutorial);
    return tutorial;
}

void FollowTutorialPage(const TutorialBears& tutorial) {
    const PageBears* row = PageBearsOf(tutorial.levelId);
    const Transform* page = TransformOf(tutorial.page);
    const Sprite* pageSprite = SpriteOf(tutorial.page);
    if (!row || !page || !pageSprite) return;
    // The page's quad spans twice its scale; spots count from its top-left.
    const Vec2 size = page->scale * 2.0f;
    const Vec2 topLeft = page->position - page->scale;
    for (int i = 0; i < 2; ++i) {
        Transform* transform = TransformOf(tutorial.bears[i]);
        Sprite* sprite = SpriteOf(tutorial.bears[i]);
        if (!transform || !sprite) continue;
        const BearSpot& spot = row->spots[i];
        transform->position = {topLeft.x + spot.x * size.x, topLeft.y + spot.y * size.y};
        const float half = 0.5f * spot.size * size.x;
        transform->scale = {half, half};
        sprite->material.transparency = pageSprite->material.transparency;
    }
}

}  // namespace TovaskEngine
