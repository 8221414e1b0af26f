// Character selection: the scene from its level file, the choice and ready
// keys, the ready markers, and the countdown that starts the match.
#include "game/flow/LevelChooseCharacter.h"

#include <cstdio>
#include <memory>

#include "effects/TweenEffects.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerControls.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

constexpr char kLevelFile[] = "LvlCharSelect";
constexpr float kCountdownSeconds = 3.0f;
constexpr float kDigitX = 0.0f;
constexpr float kDigitY = 5.0f;

// The choice keys, in the order they are looked at every frame.
struct ChoiceKey {
    int PlayerKeys::*key;
    Player player;
    int direction;
};
constexpr ChoiceKey kChoiceKeys[] = {
    {&PlayerKeys::left, Player::One, -1},
    {&PlayerKeys::left, Player::Two, -1},
    {&PlayerKeys::right, Player::One, +1},
    {&PlayerKeys::right, Player::Two, +1},
};

// One countdown digit: shown while the timer is in (below, below + 1].
struct CountdownStep {
    float below;
    const char* texture;
    bool blinks;
};
constexpr CountdownStep kCountdown[] = {
    {2.0f, "number3", false},
    {1.0f, "number2", true},
    {0.0f, "number1", true},
};

void PlayEffect(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

void MoveTo(GameObject* object, GameObject* target) {
    Transform* to = TransformOf(object);
    Transform* from = TransformOf(target);
    if (to && from) to->position = from->position;
}

void ParkCursor() {
    GameLogic* logic = GameLogic::Instance();
    if (Transform* t = TransformOf(logic ? logic->cursor : nullptr)) t->position = {100.0f, 100.0f};
}

}  // namespace

LevelChooseCharacter::LevelChooseCharacter() { menuOpen = true; }

int LevelChooseCharacter::GetId() const { return LEVEL_CHOOSE_CHARACTER; }

void LevelChooseCharacter::Load() {
    if (Sound* sound = Sound::Instance()) sound->PlayBG("BGCharacterMusic");
    LoadFile(kLevelFile);
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->QueueDeadObjects();
    CreateMenu(true);
    // The pause toggle starts from the buttonless selection screen and leaves
    // this flag alone there, so the pause menu's buttons only answer if it is
    // set. A visit that ended after "ResumeGame" cleared it would otherwise
    // start the next visit with a pause menu that ignores Enter.
    menuOpen = true;

    said3 = said2 = said1 = false;
    readyMarkers.clear();
    FindSceneObjects();
    SetTexture(p1Object, characterNames[p1Choice]);
    SetTexture(p2Object, characterNames[p2Choice]);

    endTimer = kCountdownSeconds;
    p1Ready = p2Ready = false;
    CreateCountdownDigit();
}

void LevelChooseCharacter::FindSceneObjects() {
    p1Object = p2Object = nullptr;
    GameObjectFactory* factory = GameObjectFactory::Instance();
    for (GameObject* object : objects) {
        if (!object) continue;
        if (object->name == "P1") {
            p1Object = object;
        } else if (object->name == "P2") {
            p2Object = object;
        } else if (object->name == "selected") {
            if (!readyMarkers.empty()) {
                std::printf("%s: more than one object named \"selected\"; only the first marks the ready players\n",
                            kLevelFile);
                SetTransparency(object, 0.0f);
                continue;
            }
            if (!p1Object || !p2Object)
                std::printf("%s: \"selected\" comes before \"P1\" or \"P2\"; the ready markers cannot be placed on the bears\n",
                            kLevelFile);
            readyMarkers.push_back(object);
            readyMarkers.push_back(factory ? factory->CloneObject(object) : nullptr);
            MoveTo(readyMarkers[0], p1Object);
            MoveTo(readyMarkers[1], p2Object);
            SetTransparency(readyMarkers[0], 0.0f);
            SetTransparency(readyMarkers[1], 0.0f);
        }
    }
    if (!p1Object) std::printf("%s: no object named \"P1\"; player 1's bear is not shown\n", kLevelFile);
    if (!p2Object) std::printf("%s: no object named \"P2\"; player 2's bear is not shown\n", kLevelFile);
    if (readyMarkers.empty()) std::printf("%s: no object named \"selected\"; readiness is not marked\n", kLevelFile);
}

void LevelChooseCharacter::CreateCountdownDigit() {
    countdownDigit = nullptr;
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return;
    GameObject* digit = factory->CreateObject(0, "EndTimer");
    factory->CreateTransform(digit, kDigitX, kDigitY, 2.0f, 2.0f, 0.0f);
    CreateBody(digit, std::make_unique<ShapeAABB>(), 0.0f, 0.0f);
    if (Sprite* sprite = CreateSprite(digit, "EndTimer", "number3", 1.5f)) sprite->material.transparency = 0.0f;
    digit->Start();
    countdownDigit = digit;
}

void LevelChooseCharacter::CreateMenu(bool withPauseMenu) {
    IGameLevel::CreateMenu(withPauseMenu);
    menu->SetCurrentScreen(SCREEN_CHARACTER_SELECTION);
    if (MenuScreen* screen = menu->Screen(SCREEN_CHARACTER_SELECTION)) {
        if (Transform* t = TransformOf(screen->object)) t->scale = {15.0f, 8.0f};
        if (Sprite* s = SpriteOf(screen->object)) s->depth = 1.1f;
    }
}

void LevelChooseCharacter::Free() {
    DeleteMenu();
    if (Sound* sound = Sound::Instance()) sound->StopAll();
}

void LevelChooseCharacter::Update(float dt) {
    GameLogic* logic = GameLogic::Instance();
    const auto isCurrent = [&] { return logic && logic->currentLevel == this; };

    TogglePause();
    if (isCurrent()) menu->Update(dt);
    if (!isCurrent()) return;

    // Paused: only the cursor and the development keys are alive.
    if (GamePaused()) {
        if (Transform* t = TransformOf(logic ? logic->cursor : nullptr)) t->position = mouseWorld;
        DebugKeys();
        return;
    }
    ParkCursor();

    if (RunCountdown(dt)) return;
    HandleChoiceKeys();

    if (isCurrent()) menu->Update(dt);
    if (!isCurrent()) return;

    FollowMouse();  // not paused here, so the cursor stays parked
    DebugKeys();
}

bool LevelChooseCharacter::RunCountdown(float dt) {
    if (!p1Ready || !p2Ready) return false;

    // Written every frame, so the record holds the picks of the moment the
    // match starts; never written while someone may still change their mind.
    characterChoice().Pick(p1Choice, p2Choice);

    endTimer -= dt;
    const float t = endTimer;
    bool* said[] = {&said3, &said2, &said1};
    for (int i = 0; i < 3; ++i) {
        const CountdownStep& step = kCountdown[i];
        if (t <= step.below || t > step.below + 1.0f) continue;
        SetTexture(countdownDigit, step.texture);
        ShowDigit(true);
        // Each digit speaks once per visit: a countdown restarted after a
        // withdrawal runs silently through the digits already heard.
        if (!*said[i]) {
            *said[i] = true;
            PlayEffect("FXReadySetSound");
            if (step.blinks)
                if (TweenEffects* tweens = TweenEffects::Instance()) tweens->AddBlink(countdownDigit, 0.1f, 0.2f, 0.5f);
        }
    }

    if (t < 0.0f) {
        GameLogic* logic = GameLogic::Instance();
        if (logic) logic->ChangeLevel(LEVEL_SELECTION);
        // This level has been freed when the switch happened.
        return logic && logic->currentLevel != this;
    }
    return false;
}

void LevelChooseCharacter::HandleChoiceKeys() {
    const KeyboardState& keys = Keyboard();
    for (const ChoiceKey& k : kChoiceKeys) {
        const bool ready = k.player == Player::One ? p1Ready : p2Ready;
        if (!ready && keys.IsKeyTriggered(BoundKeys(k.player).*k.key)) Step(k.player, k.direction);
    }
    for (Player player : kBothPlayers)
        if (keys.IsKeyTriggered(BoundKeys(player).ready)) ToggleReady(player);
}

void LevelChooseCharacter::Step(Player player, int direction) {
    int& choice = player == Player::One ? p1Choice : p2Choice;
    const int other = player == Player::One ? p2Choice : p1Choice;
    const auto wrap = [](int index) { return (index % kCharacterCount + kCharacterCount) % kCharacterCount; };
    choice = wrap(choice + direction);
    // The two players never wear the same bear: step over the other's pick.
    if (choice == other) choice = wrap(choice + direction);
    SetTexture(player == Player::One ? p1Object : p2Object, characterNames[choice]);
    PlayEffect("FXSelectCharacter");
    std::printf("P%d :%s\n", Number(player), characterNames[choice]);
}

void LevelChooseCharacter::ToggleReady(Player player) {
    PlayEffect("FXCharacterSelect");
    bool& ready = player == Player::One ? p1Ready : p2Ready;
    ready = !ready;
    const auto slot = static_cast<std::size_t>(Index(player));
    GameObject* marker = readyMarkers.size() > slot ? readyMarkers[slot] : nullptr;
    if (ready) {
        SetTransparency(marker, 1.0f);
        return;
    }
    SetTransparency(marker, 0.0f);
    // A withdrawal stops the countdown; it starts over once both are ready.
    endTimer = kCountdownSeconds;
    ShowDigit(false);
}

void LevelChooseCharacter::ShowDigit(bool shown) {
    SetTransparency(countdownDigit, shown ? 1.0f : 0.0f);
    // Once the "2" has blinked, its finished blink sets the digit visible
    // again in every frame; a hidden digit therefore also leaves the screen.
    if (Transform* t = TransformOf(countdownDigit))
        t->position = shown ? Vec2(kDigitX, kDigitY) : Vec2(100.0f, 100.0f);
}

}  // namespace TovaskEngine
