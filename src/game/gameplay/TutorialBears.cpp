#include "game/gameplay/TutorialBears.h"

#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelRegistry.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// Just in front of the page.
constexpr float kAbovePage = 0.001f;

// The spots of the bears on `levelId`'s tutorial page, or null for a page
// that keeps its own bears.
const PageBears* PageBearsOf(int levelId) {
    GameLogic* logic = GameLogic::Instance();
    const LevelRow* row = logic ? logic->Row(levelId) : nullptr;
    return row && row->pageBears.shown ? &row->pageBears : nullptr;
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
        bear->Start();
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
