// Menu construction from the menu description, key handling and button actions.
#include "game/flow/Menu.h"

#include <cstdio>

#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Message.h"
#include "engine/VirtualKeys.h"
#include "game/flow/FreePlayList.h"
#include "game/flow/GameLogic.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/MainMenuLevel.h"
#include "game/flow/MenuFile.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

constexpr char kMenuFile[] = "../Assets/MenuPath.txt";
constexpr float kFadeSeconds = 3.0f;
constexpr float kResizeSeconds = 0.7f;

// Goal buttons shrink back to; fixed the first time any button shrinks.
bool shrinkGoalSet = false;
float shrinkGoalX = 0.0f;
float shrinkGoalY = 0.0f;

IGameLevel* CurrentLevel() {
    GameLogic* logic = GameLogic::Instance();
    return logic ? logic->currentLevel : nullptr;
}

int CurrentLevelId() {
    GameLogic* logic = GameLogic::Instance();
    return logic ? logic->GetCurrentLevelId() : -1;
}

void BroadcastQuit() {
    MessageQuit quit;
    if (CoreEngine* core = CoreEngine::Instance()) core->BroadcastMessage(quit);
}

void PlayMenuSound() {
    if (Sound* sound = Sound::Instance()) sound->PlayFX("FXMenuMove");
}

void ShrinkButton(GameObject* button) {
    Transform* t = TransformOf(button);
    if (!t) return;
    if (!shrinkGoalSet) {
        shrinkGoalX = t->scale.x / 1.5f;
        shrinkGoalY = t->scale.y / 1.5f;
        shrinkGoalSet = true;
    }
    StartTween(EASE_ELASTIC_OUT, "button_tween", &t->scale.x, &shrinkGoalX, kResizeSeconds);
    StartTween(EASE_ELASTIC_OUT, "button_tween", &t->scale.y, &shrinkGoalY, kResizeSeconds);
}

// Places a screen or button object.
void Place(GameObject* object, float x, float y, float sx, float sy, float depth) {
    if (Transform* t = TransformOf(object)) {
        t->position = {x, y};
        t->scale = {sx, sy};
    }
    if (Sprite* s = SpriteOf(object)) s->depth = depth;
}

// A menu object: a fresh copy of the level's type-0 template, renamed and
// showing `texture`, initially invisible.
GameObject* SpawnMenuObject(const std::string& objectName, const std::string& spriteName, const std::string& texture) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* object = factory ? factory->Spawn(0) : nullptr;
    if (!object) {
        std::printf("%s: no type-0 object to build the menu object \"%s\" from\n", kMenuFile, objectName.c_str());
        return nullptr;
    }
    object->name = objectName;
    // Nothing collides with menu objects, and a body each would make physics
    // test every pair of them each frame: a large menu would stall the game.
    factory->RemoveBody(object);
    if (Sprite* s = SpriteOf(object)) {
        s->name = spriteName;
        s->texture = texture;
        s->frame = 0;
        s->material.transparency = 0.0f;
    }
    object->Start();
    return object;
}

}  // namespace

void GrowButton(GameObject* button) {
    Transform* t = TransformOf(button);
    if (!t) return;
    StartTween(EASE_ELASTIC_OUT, "button_tween", &t->scale.x, Constant(ButtonSizes::kGrownX), kResizeSeconds);
    StartTween(EASE_ELASTIC_OUT, "button_tween", &t->scale.y, Constant(ButtonSizes::kGrownY), kResizeSeconds);
}

Menu::Menu() { Build(kMenuFile); }

Menu::Menu(const std::string& menuFile) { Build(menuFile); }

void Menu::Build(const std::string& menuFile) {
    bool firstRead = false;
    const std::vector<MenuScreenEntry> entries = ReadMenuFile(menuFile, &firstRead);
    // The levels address the screens by index, up to the how-to-play page.
    constexpr std::size_t kScreensTheGameUses = SCREEN_HOW_TO_PLAY + 1;
    if (firstRead && !entries.empty() && entries.size() < kScreensTheGameUses)
        std::printf("%s: %zu screens; the game's menus use %zu, the missing ones show nothing\n", menuFile.c_str(),
                    entries.size(), kScreensTheGameUses);
    for (const MenuScreenEntry& entry : entries) {
        auto* screen = new MenuScreen(this, entry.name);
        screen->object = SpawnMenuObject("screen-" + entry.name, entry.name, entry.name);
        for (const std::string& buttonName : entry.buttons) {
            auto* button = new MenuButton(this, buttonName);
            button->object = SpawnMenuObject("button-" + buttonName, buttonName, "MenuButtons");
            screen->buttons.push_back(button);
        }
        screens.push_back(screen);
    }
    // Endless fades: showing or hiding a screen later only moves the goal.
    for (MenuScreen* screen : screens) {
        if (Sprite* s = SpriteOf(screen->object))
            StartTween(EASE_APPROACH, "menu_screen_fade", &s->material.transparency, &screen->alphaGoal, kFadeSeconds, true);
        for (MenuButton* button : screen->buttons)
            if (Sprite* s = SpriteOf(button->object))
                StartTween(EASE_APPROACH, "menu_button_fade", &s->material.transparency, &button->alphaGoal, kFadeSeconds, true);
    }
}

Menu::~Menu() {
    for (MenuScreen* screen : screens) delete screen;
}

MenuScreen::~MenuScreen() {
    for (MenuButton* button : buttons) delete button;
}

MenuButton* MenuScreen::Button(const std::string& buttonName) const {
    for (MenuButton* button : buttons)
        if (button->name == buttonName) return button;
    return nullptr;
}

MenuScreen* Menu::Screen(int index) const {
    if (index < 0 || index >= static_cast<int>(screens.size())) return nullptr;
    return screens[index];
}

MenuScreen* Menu::CurrentScreen() const { return Screen(currentScreen); }

bool Menu::ShowScreen(int index) {
    SetScreenVisible(true, index);
    return true;
}

void Menu::SetScreenVisible(bool visible, int index) {
    MenuScreen* screen = Screen(index);
    if (!screen) return;
    const float goal = visible ? 1.0f : 0.0f;
    screen->alphaGoal = goal;
    for (MenuButton* button : screen->buttons) button->alphaGoal = goal;
}

void Menu::SwitchTo(int index) {
    SetScreenVisible(false, currentScreen);
    currentScreen = index;
    ShowScreen(index);
}

void Menu::LayOutButtons(std::span<const ButtonLayout> layout) {
    for (const ButtonLayout& entry : layout) {
        MenuScreen* screen = Screen(entry.screen);
        MenuButton* button = screen ? screen->Button(entry.button) : nullptr;
        if (!button) continue;
        button->baseFrame = entry.baseFrame;
        if (Sprite* s = SpriteOf(button->object)) s->frame = entry.currentFrame;
        Place(button->object, entry.x, entry.y, ButtonSizes::kNormalX, ButtonSizes::kNormalY, entry.depth);
    }
}

void Menu::Update(float) {
    MenuScreen* screen = CurrentScreen();
    if (!screen) return;
    const KeyboardState& keys = Keyboard();
    if (keys.IsKeyTriggered(VK_ESCAPE)) {
        screen->HandleKey(VK_ESCAPE);
        PlayMenuSound();
        return;
    }
    // A hidden screen takes neither the arrows nor Enter. In play the pause
    // screen stays current while hidden, and player 2 steers with the arrow
    // keys: they would move its highlight unseen, so that Escape opened the
    // pause menu on whichever button the last move left highlighted.
    if (screen->alphaGoal <= 0.0f) return;
    for (int arrow : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        if (keys.IsKeyTriggered(arrow)) {
            screen->HandleKey(arrow);
            return;
        }
    }
    if (keys.IsKeyTriggered(VK_RETURN)) {
        // The action may free this level and its menu: nothing of them is
        // touched after it.
        screen->HandleKey(VK_RETURN);
        PlayMenuSound();
    }
}

bool MenuScreen::HandleKey(int key) {
    if (buttons.empty()) return false;
    const int count = static_cast<int>(buttons.size());
    if (selected < 0 || selected >= count) selected = 0;
    buttons[selected]->highlighted = true;

    if (key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN) {
        buttons[selected]->pressed = false;
        buttons[selected]->highlighted = false;
        const bool back = key == VK_LEFT || key == VK_UP;
        selected = back ? (selected == 0 ? count - 1 : selected - 1) : (selected + 1) % count;
        buttons[selected]->highlighted = true;
        GrowButton(buttons[selected]->object);
    } else if (key == VK_RETURN) {
        buttons[selected]->pressed = true;
    }

    // A button may switch the level, which deletes this screen: copy the list
    // and stop as soon as that happens.
    const std::vector<MenuButton*> walk = buttons;
    for (MenuButton* button : walk) {
        if (!button->highlighted) {
            if (Transform* t = TransformOf(button->object))
                if (t->scale.x != ButtonSizes::kNormalX && t->scale.y != ButtonSizes::kNormalY) ShrinkButton(button->object);
        }
        if (button->HandleKey(key)) return true;
    }
    return false;
}

bool MenuButton::HandleKey(int key) {
    if (Transform* t = TransformOf(object)) t->rotation = 0.0f;
    if (Sprite* s = SpriteOf(object)) {
        if (highlighted) s->frame = baseFrame + 6;
        else if (s->frame != baseFrame) s->frame -= 6;
    }
    if (!pressed) return false;

    IGameLevel* level = CurrentLevel();
    const int levelId = CurrentLevelId();
    if (level && level->menuOpen && key == VK_RETURN) {
        if (name == "Play") {
            GameLogic::Instance()->ChangeLevel(LEVEL_CHOOSE_CHARACTER);
            return true;
        }
        if (name == "HowToPlayButton") {
            menu->SwitchTo(SCREEN_HOW_TO_PLAY);
            if (MenuScreen* page = menu->Screen(SCREEN_HOW_TO_PLAY)) {
                Place(page->object, 0.0f, 0.0f, 14.99f, 9.0f, 1.9f);
                // One page per minigame of the round pool; every other level
                // (main menu, character selection, the board) shows the overview.
                // A level with a card of its own shows that card instead.
                const LevelRow* row = GameLogic::Instance()->Row(levelId);
                if (Sprite* s = SpriteOf(page->object)) {
                    const bool ownCard = row && *row->howToCard;
                    s->texture = ownCard ? row->howToCard : page->name;
                    s->frame = ownCard ? 0 : row ? row->howToFrame : kHowToOverview;
                }
            }
        } else if (name == "FreePlayButton") {
            // Opens on the first entry every time; the pressed flag is
            // cleared so that it cannot act again from the main screen.
            pressed = false;
            if (auto* mainMenu = dynamic_cast<MainMenuLevel*>(level))
                if (FreePlayList* list = mainMenu->FreePlay()) list->Open(-1);
        } else if (name == "Credits") {
            menu->SwitchTo(SCREEN_CREDITS);
            if (MenuScreen* page = menu->Screen(SCREEN_CREDITS)) Place(page->object, 0.0f, 0.0f, 16.0f, 9.0f, 1.9f);
            if (Transform* t = TransformOf(object)) t->scale = {14.99f, 5.0f};
        } else if (name == "QuitGame") {
            pressed = false;
            if (levelId == LEVEL_MAIN_MENU) {
                BroadcastQuit();
            } else {
                menu->SwitchTo(SCREEN_CONFIRM_QUIT);
                if (MenuScreen* confirm = menu->Screen(SCREEN_CONFIRM_QUIT))
                    if (Transform* t = TransformOf(confirm->object)) {
                        t->position = {0.0f, 0.0f};
                        t->scale = {10.0f, 5.0f};
                    }
            }
        } else if (name == "MainMenuButton") {
            pressed = false;
            menu->SwitchTo(SCREEN_CONFIRM_MAIN_MENU);
            if (MenuScreen* confirm = menu->Screen(SCREEN_CONFIRM_MAIN_MENU))
                Place(confirm->object, 0.0f, 0.0f, 10.0f, 5.0f, 1.59f);
        } else if (name == "ConfirmMainMenu") {
            pressed = false;
            // A Free Play round was started from the list: it goes back there.
            GameLogic* logic = GameLogic::Instance();
            if (logic->round == GameLogic::RoundKind::FreePlay) logic->ReturnToFreePlay();
            else logic->ReturnToMainMenu();
            return true;
        } else if (name == "ResumeGame") {
            pressed = false;
            menu->SetScreenVisible(false, menu->currentScreen);
            GamePaused() = false;
            level->menuOpen = false;
        } else if (name == "NoQuit") {
            pressed = false;
            menu->SetScreenVisible(false, menu->currentScreen);
            if (levelId == LEVEL_MAIN_MENU) {
                menu->currentScreen = SCREEN_MAIN;
            } else {
                menu->currentScreen = SCREEN_PAUSE;
                menu->ShowScreen(SCREEN_PAUSE);
            }
        } else if (name == "FullScreen") {
            pressed = false;
            if (Graphics* graphics = Graphics::Instance()) graphics->fullscreen = !graphics->fullscreen;
        }
    }
    // Confirming the quit works even when the level no longer holds the keys.
    if (key == VK_RETURN && name == "ConfirmQuitGame") BroadcastQuit();
    return false;
}

}  // namespace TovaskEngine
