// Behaviour shared by all levels: level file, menus, pause, cursor,
// development keys, round-end zoom, tutorial panel, plus icons, score digits.
#include "game/flow/IGameLevel.h"

#include <algorithm>
#include <cstdio>

#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerManager.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// The pause screen and its two questions, laid out by button name.
constexpr ButtonLayout kPauseLayout[] = {
    {SCREEN_CONFIRM_QUIT, "ConfirmQuitGame", 29, 29, 1.6f, -4.0f, 2.0f},
    {SCREEN_CONFIRM_QUIT, "NoQuit", 17, 23, 1.6f, 4.0f, 2.0f},
    {SCREEN_CONFIRM_MAIN_MENU, "ConfirmMainMenu", 14, 14, 1.6f, -4.0f, 2.0f},
    {SCREEN_CONFIRM_MAIN_MENU, "NoQuit", 17, 23, 1.6f, 4.0f, 2.0f},
    {SCREEN_PAUSE, "ResumeGame", 12, 18, 1.6f, 0.0f, -2.0f},
    {SCREEN_PAUSE, "MainMenuButton", 13, 13, 1.6f, 0.0f, 0.0f},
    {SCREEN_PAUSE, "FullScreen", 15, 15, 1.6f, 0.0f, 2.0f},
    {SCREEN_PAUSE, "HowToPlayButton", 26, 26, 1.6f, 0.0f, 4.0f},
    {SCREEN_PAUSE, "QuitGame", 27, 27, 1.6f, 0.0f, 6.0f},
};

// Every level is built to fill a window of this shape with the camera at rest.
constexpr float kLevelAspect = 16.0f / 9.0f;

// The match-score digits sit this far left and right of a score plate's centre.
constexpr float kPlateDigitOffset = 0.625f;

// A template object for the menu: type 0, never alive, with a box body.
void CreateMenuTemplate(const char* name, float x, float y, float sx, float sy, float depth) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return;
    GameObject* object = factory->CreateObject(BACKGROUND, name);
    factory->CreateTransform(object, x, y, sx, sy, 0.0f);
    CreateSprite(object, name, name, depth);
    factory->AddComponentAndRegister(object, CT_BODY, new Body(std::make_unique<ShapeAABB>()));
    object->InitializeComponents();
}

}  // namespace

IGameLevel::~IGameLevel() { DeleteMenu(); }

void IGameLevel::DeleteMenu() {
    delete menu;
    menu = nullptr;
}

void IGameLevel::Free() { DeleteMenu(); }

void IGameLevel::InitializeWith(bool physics, bool weapons) {
    if (GameLogic* logic = GameLogic::Instance()) logic->Initialize();
    // Physics and the weapon system have no per-level set-up of their own yet;
    // the flags record which systems a level relies on.
    (void)physics;
    (void)weapons;
}

void IGameLevel::LoadFile(const std::string& name) {
    constexpr const char* kDataFolder = "../Assets/";
    levelFile = kDataFolder + name + ".xml";
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) objects = factory->LoadLevel(name, kDataFolder);
}

void IGameLevel::CreateMenu(bool withPauseMenu) {
    CreateMenuTemplate("screen", 0.0f, 0.0f, 14.99f, 5.0f, 1.59f);
    CreateMenuTemplate("button", -12.0f, 2.0f, 3.0f, 2.0f, 1.6f);
    delete menu;
    menu = new Menu();
    if (withPauseMenu) LayoutPauseMenu();
}

void IGameLevel::LayoutPauseMenu() {
    if (!menu) return;
    for (int index : {SCREEN_CONFIRM_QUIT, SCREEN_CONFIRM_MAIN_MENU, SCREEN_PAUSE}) {
        if (MenuScreen* screen = menu->Screen(index)) {
            if (Transform* t = TransformOf(screen->object)) {
                t->scale = {15.0f, 8.0f};
                if (index == SCREEN_PAUSE) t->position = {0.0f, 0.0f};
            }
            if (Sprite* s = SpriteOf(screen->object)) s->depth = 1.59f;
        }
    }
    menu->LayOutButtons(kPauseLayout);
    menu->SetCurrentScreen(SCREEN_PAUSE);
    if (MenuScreen* pause = menu->Screen(SCREEN_PAUSE))
        if (MenuButton* resume = pause->Button("ResumeGame")) GrowButton(resume->object);
}

void IGameLevel::TogglePause() {
    if (!menu || !Keyboard().IsKeyTriggered(VK_ESCAPE)) return;
    if (menu->GetCurrentScreen() == SCREEN_PAUSE) {
        menuOpen = !menuOpen;
        menu->SetScreenVisible(menuOpen, SCREEN_PAUSE);
        GamePaused() = menuOpen;
    } else {
        menu->SwitchTo(SCREEN_PAUSE);
        GamePaused() = true;
    }
}

void IGameLevel::FollowMouse() {
    float x = 0.0f;
    float y = 0.0f;
    if (WindowsSystem* windows = WindowsSystem::Instance()) {
        x = static_cast<float>(static_cast<std::int16_t>(windows->lastMousePosition & 0xFFFF));
        y = static_cast<float>(static_cast<std::int16_t>(windows->lastMousePosition >> 16));
    }
    if (Graphics* graphics = Graphics::Instance()) graphics->ScreenToWorld(x, y, mouseWorld.x, mouseWorld.y);
    GameLogic* logic = GameLogic::Instance();
    if (Transform* t = TransformOf(logic ? logic->cursor : nullptr))
        t->position = GamePaused() ? mouseWorld : Vec2(100.0f, 100.0f);
}

void IGameLevel::DebugKeys() {
    GameLogic* logic = GameLogic::Instance();
    if (!logic) return;
    // Alt+F4 closes the window; its F4 must not jump to a level on the way out.
    if (Keyboard().IsKeyDown(VK_MENU)) return;
    for (const LevelRow& row : logic->Table()) {
        if (row.devKey == 0 || !Keyboard().IsKeyTriggered(row.devKey)) continue;
        // A jump to a level that is not in the table only prints its line:
        // the pause flag stays as it was too.
        const bool exists = logic->levels.count(row.id) != 0;
        // Leaving a match for the main menu: the next match's board starts full.
        if (row.id == LEVEL_MAIN_MENU) logic->ResetBoard();
        logic->ChangeLevel(row.id);
        if (exists && row.pauseAfterJump) GamePaused() = true;
        return;
    }
}

void IGameLevel::ZoomIn(GameObject* target) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    // The depth goal is taken once per run, from the camera at the first zoom.
    static float goalZ = graphics->camera.position.z - 20.0f;
    if (Transform* t = TransformOf(target)) {
        // The zoomed view stays within the level, which fills what the
        // camera shows at rest on a 16:9 window (a narrower window shows
        // less of it): a winner at the edge is seen off centre rather than
        // beside the void past the level's edge.
        const Viewport& viewport = graphics->GetViewport();
        const Vec2 rest = ViewCamera::VisibleHalfSize(viewport, 0.0f);
        const Vec2 level(std::max(rest.x, rest.y * kLevelAspect), rest.y);
        const Vec2 zoomed = ViewCamera::VisibleHalfSize(viewport, goalZ);
        const Vec2 room(std::max(level.x - zoomed.x, 0.0f), std::max(level.y - zoomed.y, 0.0f));
        zoomGoalX = std::clamp(t->position.x, -room.x, room.x);
        zoomGoalY = std::clamp(t->position.y, -room.y, room.y);
    }
    StartTween(EASE_APPROACH, "In_camera_z", &graphics->camera.position.z, &goalZ, 0.75f);
    StartTween(EASE_APPROACH, "In_camera_x", &graphics->camera.position.x, &zoomGoalX, 0.75f);
    StartTween(EASE_APPROACH, "In_camera_y", &graphics->camera.position.y, &zoomGoalY, 0.75f);
}

void IGameLevel::ZoomOut() {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    StartTween(EASE_APPROACH, "Out_camera_z", &graphics->camera.position.z, Constant(0.0f), 0.75f);
    StartTween(EASE_APPROACH, "Out_camera_x", &graphics->camera.position.x, Constant(0.0f), 0.75f);
    StartTween(EASE_APPROACH, "Out_camera_y", &graphics->camera.position.y, Constant(0.0f), 0.75f);
}

void IGameLevel::PlayRoundEnd(int winner, GameObject* player1, GameObject* player2) {
    if (!zoomedIn) {
        ZoomIn(winner == PLAYER1 ? player1 : player2);
        zoomedIn = true;
        GamePaused() = true;
    }
    roundEndTimer -= 0.01f;
    std::printf("%g\n", static_cast<double>(roundEndTimer));
    if (!zoomedOut && roundEndTimer > 0.0f && roundEndTimer < 0.75f) {
        ZoomOut();
        zoomedOut = true;
    }
    if (roundEndTimer < 0.0f) {
        roundEndTimer = 1.5f;
        zoomedIn = zoomedOut = false;
        if (GameLogic* logic = GameLogic::Instance()) logic->ShowRoundWinner(winner);
    }
}

void IGameLevel::ShowTutorial() {
    tutorialTime = 7.0f;
    heldByTutorial = false;
    for (GameObject* object : objects)
        if (object && object->name == "Tutorial") tutorialObjects.push_back(object);
    // The first is the template the code copies (drawn "invisible"), the last
    // the panel. Any other one a player could see is a second panel: it
    // fades out with the real one instead of covering the round.
    const auto visible = [](GameObject* object) {
        const Sprite* sprite = SpriteOf(object);
        return sprite && sprite->texture != "invisible" && sprite->material.transparency > 0.0f;
    };
    if (std::any_of(tutorialObjects.begin(), tutorialObjects.empty() ? tutorialObjects.end() : tutorialObjects.end() - 1,
                    visible))
        std::printf("Level file %s has %zu objects named \"Tutorial\" and more than one shows; the last is the "
                    "tutorial panel and the others fade out with it\n",
                    levelFile.c_str(), tutorialObjects.size());
    GameLogic* logic = GameLogic::Instance();
    if (logic && logic->transition.fadedIn && !tutorialObjects.empty()) {
        if (Transform* t = TransformOf(tutorialObjects.back())) {
            t->position = {0.0f, 10.0f};
            tutorialGoalY = 0.0f;
            StartTween(EASE_BOUNCE_OUT, "lvlBall_tutorial", &t->position.y, &tutorialGoalY, 2.0f);
        }
    }
    if (PlayerManager* players = PlayerManager::Instance(); players && !tutorialObjects.empty())
        players->ShowOnTutorial(GetId(), tutorialObjects.back());
    CreatePlusIcons();
}

GameObject* IGameLevel::FirstTutorialObject() const {
    for (GameObject* object : objects)
        if (object && object->name == "Tutorial") return object;
    return nullptr;
}

void IGameLevel::CreatePlusIcons() {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* first = FirstTutorialObject();
    if (!factory || !first) {
        std::printf("Level file %s has no \"Tutorial\" object to copy the plus icons from; the level shows none\n",
                    levelFile.c_str());
        return;
    }
    for (const char* texture : {"plus1", "plus2", "plus3"}) {
        GameObject* icon = factory->CloneObject(first);
        SetTexture(icon, texture);
        SetTransparency(icon, 0.0f);
        plusIcons.push_back(icon);
    }
}

void IGameLevel::CreateScoreDisplay() {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameLogic* logic = GameLogic::Instance();
    GameObject* first = FirstTutorialObject();
    if (!factory || !logic || !first) {
        std::printf("Level file %s has no \"Tutorial\" object to copy the score digits from; the level shows none\n",
                    levelFile.c_str());
        return;
    }
    const LevelRow* row = logic->CurrentRow();
    float x1 = row ? row->matchDigitsX[0] : LevelRow{}.matchDigitsX[0];
    float x2 = row ? row->matchDigitsX[1] : LevelRow{}.matchDigitsX[1];
    float y = -11.0f;
    // On a level with a score plate the digits sit on it, wherever the
    // level put it.
    for (GameObject* object : objects) {
        const Transform* plate = object && object->name == "roundScorePlate" ? TransformOf(object) : nullptr;
        if (!plate) continue;
        x1 = plate->position.x - kPlateDigitOffset;
        x2 = plate->position.x + kPlateDigitOffset;
        y = plate->position.y;
    }
    scoreP1 = factory->CloneObject(first);
    scoreP2 = factory->CloneObject(first);
    scoreP1->name = "ScoreP1";
    scoreP2->name = "ScoreP2";
    const struct { GameObject* object; float x; int wins; } rows[] = {
        {scoreP1, x1, logic->score.p1Wins}, {scoreP2, x2, logic->score.p2Wins}};
    for (const auto& row : rows) {
        if (Transform* t = TransformOf(row.object)) {
            t->position = {row.x, y};
            t->scale = {0.5f, 0.5f};
        }
        if (Sprite* s = SpriteOf(row.object)) s->depth = 1.62f;
        SetTexture(row.object, logic->roundEnd.Digit(row.wins));
    }
}

}  // namespace TovaskEngine
