// The Free Play list: its entries from the level table, the keys, and the
// names drawn as text over the "FreePlayScreen" picture.
#include "game/flow/FreePlayList.h"

#include <algorithm>
#include <cstdio>

#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "graphics/UiLayer.h"
#include "objects/Transform.h"

namespace TovaskEngine {

namespace {

// The layout on the screen's picture, in world units: the picture is drawn
// at scale (21, 12), so it spans x -21..21 and y -12..12. The names stand on
// the panel at the left, one row each; the card fills the frame at the right.
constexpr float kScreenHalfX = 21.0f;
constexpr float kScreenHalfY = 12.0f;
constexpr float kScreenDepth = 1.59f;
constexpr float kFirstRowY = -6.4f;
constexpr float kRowStep = 1.3f;
constexpr int kRowsShown = 13;
constexpr float kNameX = -17.3f;
constexpr float kBarX = -10.7f;
constexpr float kBarHalf[2] = {8.3f, 0.66f};
constexpr float kBarDepth = 1.595f;
constexpr float kCardX = 9.7f;
constexpr float kCardY = 0.3f;
constexpr float kCardHalf[2] = {9.5f, 5.7f};  // a 5:3 card, as the how-to pages are drawn
constexpr float kCardDepth = 1.6f;
// The cards are the pause menu's how-to pages, whose last line sends the
// reader back to the pause menu; here a strip with the list's own line
// lies over it (the line sits at 0.948 of the card's height).
constexpr float kCardLineY = kCardY - kCardHalf[1] + 0.948f * 2.0f * kCardHalf[1];
constexpr float kCardLineHalf[2] = {5.6f, 0.25f};  // clear of the page's rim below
constexpr float kCardLineDepth = 1.601f;
// The names are only drawn once the screen has nearly faded in: text is
// drawn over every picture and would show through the fade and the black
// overlay of a level switch.
constexpr float kTextShownFrom = 0.6f;

// The pixel where the point (x, y) of the plane z = depth is drawn.
Vec2 PixelOf(const Graphics& graphics, float x, float y, float depth) {
    // The conversion works on the plane z = 1; a nearer plane is seen larger.
    const Vec3& camera = graphics.camera.position;
    const float eye = camera.z + ViewCamera::kEyeDistance;
    const float k = (eye - 1.0f) / (eye - depth);
    Vec2 pixel;
    graphics.WorldToScreen(camera.x + (x - camera.x) * k, camera.y + (y - camera.y) * k, pixel.x, pixel.y);
    return pixel;
}

}  // namespace

std::vector<const LevelRow*> FreePlayRows(std::span<const LevelRow> table) {
    std::vector<const LevelRow*> rows;
    for (const LevelRow& row : table)
        if (row.create && !IsFlowLevel(row.id)) rows.push_back(&row);
    // The match's minigames first: they are what players know and come to
    // practise; the levels outside the match follow.
    std::stable_partition(rows.begin(), rows.end(), [](const LevelRow* row) { return row->inPool; });
    return rows;
}

FreePlayList::FreePlayList(Menu& menu_, std::span<const LevelRow> table) : menu(menu_) {
    GameLogic* logic = GameLogic::Instance();
    for (const LevelRow* row : FreePlayRows(table))
        if (!logic || logic->levels.count(row->id)) entries.push_back(row);
    bar = CreatePicture("FreePlayBar", "FreePlayBar", "FreePlayRow", kBarX, kFirstRowY, kBarHalf[0], kBarHalf[1],
                        kBarDepth, 0.0f);
    card = CreatePicture("FreePlayCard", "FreePlayCard", "invisible", kCardX, kCardY, kCardHalf[0], kCardHalf[1],
                         kCardDepth, 0.0f);
    cardLine = CreatePicture("FreePlayCardLine", "FreePlayCardLine", "FreePlayCardLine", kCardX, kCardLineY,
                             kCardLineHalf[0], kCardLineHalf[1], kCardLineDepth, 0.0f);
    ShowSelection();
}

void FreePlayList::Select(int id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const LevelRow* row) { return row->id == id; });
    selected = found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
    ShowSelection();
}

void FreePlayList::Open(int selectId) {
    Select(selectId);
    menu.SwitchTo(SCREEN_FREE_PLAY);
    if (MenuScreen* screen = menu.Screen(SCREEN_FREE_PLAY)) {
        if (Transform* t = TransformOf(screen->object)) {
            t->position = {0.0f, 0.0f};
            t->scale = {kScreenHalfX, kScreenHalfY};
        }
        if (Sprite* s = SpriteOf(screen->object)) s->depth = kScreenDepth;
    }
}

void FreePlayList::ShowSelection() {
    const int count = static_cast<int>(entries.size());
    if (count == 0) return;
    selected = std::clamp(selected, 0, count - 1);
    // Scroll only as far as needed to keep the selection in view.
    if (selected < firstShown) firstShown = selected;
    if (selected >= firstShown + kRowsShown) firstShown = selected - kRowsShown + 1;
    firstShown = std::clamp(firstShown, 0, std::max(count - kRowsShown, 0));

    if (Transform* t = TransformOf(bar))
        t->position.y = kFirstRowY + kRowStep * static_cast<float>(selected - firstShown);
    const LevelRow& row = *entries[selected];
    if (Sprite* s = SpriteOf(card)) {
        // A level's own card, else its cell of the how-to sheet (the screen's picture).
        const MenuScreen* howTo = menu.Screen(SCREEN_HOW_TO_PLAY);
        if (*row.howToCard) {
            s->texture = row.howToCard;
            s->frame = 0;
        } else {
            s->texture = howTo ? howTo->name : "invisible";
            s->frame = row.howToFrame;
        }
    }
}

bool FreePlayList::HandleKeys() {
    if (menu.GetCurrentScreen() != SCREEN_FREE_PLAY) return false;
    const KeyboardState& keys = Keyboard();
    if (keys.IsKeyTriggered(VK_ESCAPE)) {
        menu.SwitchTo(SCREEN_MAIN);
        return false;
    }
    const int count = static_cast<int>(entries.size());
    if (count == 0) return false;
    if (keys.IsKeyTriggered(VK_UP)) {
        selected = selected == 0 ? count - 1 : selected - 1;
        ShowSelection();
    } else if (keys.IsKeyTriggered(VK_DOWN)) {
        selected = (selected + 1) % count;
        ShowSelection();
    } else if (keys.IsKeyTriggered(VK_RETURN)) {
        GameLogic* logic = GameLogic::Instance();
        if (!logic) return false;
        characterChoice().UseLastPicks();
        const int id = entries[selected]->id;
        std::printf("Free Play: %s\n", entries[selected]->name);
        logic->StartFreePlayRound(id);
        return logic->GetCurrentLevelId() == id;
    }
    return false;
}

void FreePlayList::Update() {
    const MenuScreen* screen = menu.Screen(SCREEN_FREE_PLAY);
    const Sprite* picture = screen ? SpriteOf(screen->object) : nullptr;
    const float alpha = picture ? picture->material.transparency : 0.0f;
    SetTransparency(bar, entries.empty() ? 0.0f : alpha);
    SetTransparency(card, entries.empty() ? 0.0f : alpha);
    SetTransparency(cardLine, entries.empty() ? 0.0f : alpha);

    Graphics* graphics = Graphics::Instance();
    GameLogic* logic = GameLogic::Instance();
    if (!graphics || alpha < kTextShownFrom || !screen || screen->alphaGoal <= 0.0f) return;
    if (logic && !logic->LevelShowing()) return;
    const int last = std::min(static_cast<int>(entries.size()), firstShown + kRowsShown);
    for (int i = firstShown; i < last; ++i) {
        const float y = kFirstRowY + kRowStep * static_cast<float>(i - firstShown);
        Vec2 at = PixelOf(*graphics, kNameX, y, kBarDepth);
        at.y -= UiLayer::kFontPixels / 2.0f;
        graphics->QueueText(entries[i]->name, at);
    }
}

}  // namespace TovaskEngine
