// The minigame pattern: one visit runs load → tutorial (7 s, R skips) →
// "Ready", "Set", "Go" (3 s) → play → round end.
#include "game/minigames/MinigameLevel.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/MinigameRequirements.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

constexpr float kTutorialSeconds = 7.0f;
constexpr float kStartWordsSeconds = 3.0f;
constexpr float kSkippedStartWords = 0.01f;
constexpr float kLastSeconds = 10.0f;
constexpr float kEndKeySeconds = 3.0f;
constexpr int kSkipKey = KeyOf('R');
constexpr float kBearHalfSize = 0.5f;
// The level file's objects that make up the HUD: plates for the scores and
// the clock, the bears' lives, and the crown game's message box. They stay where they are in
// the world, so the winner zoom would tear them from the texts on them.
constexpr const char* kHudObjects[] = {"roundScorePlate", "scoreBadgeP1", "scoreBadgeP2", "clockPlate",
                                       "livesPlateP1",    "livesPlateP2", "crownMessage"};

void PlayFX(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

}  // namespace

MinigameLevel::MinigameLevel(const MinigameSetup& setup_) : setup(setup_) {}

MinigameLevel::~MinigameLevel() = default;

int MinigameLevel::GetId() const { return setup.id; }

void MinigameLevel::Initialize() { InitializeWith(true, setup.weapons); }

void MinigameLevel::Load() {
    Sound* sound = Sound::Instance();
    if (setup.musicFirst && setup.music && sound) sound->PlayBG(setup.music);
    LoadFile(setup.file);
    // The visit is still built in full, so leaving it is an ordinary switch.
    missingObject = FindMissingObject(setup.id, objects);
    if (missingObject)
        std::printf("Level file %s lacks %s, which the minigame's rules need; back to the main menu\n",
                    levelFile.c_str(), missingObject->what);
    if (!setup.musicFirst && setup.music && sound) sound->PlayBG(setup.music);
    // The file's objects that are not alive are prototypes: make them spawnable.
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->QueueDeadObjects();

    const Transform spawn1(setup.spawn1.x, setup.spawn1.y, kBearHalfSize, kBearHalfSize, 0.0f);
    const Transform spawn2(setup.spawn2.x, setup.spawn2.y, kBearHalfSize, kBearHalfSize, 0.0f);
    players = CreatePlayers(spawn1, spawn2, setup.trail1, setup.trail2);
    SetUpLevel();
    CreateMenu(true);
    if (setup.startWords) CreateStartMessage();

    // The level object is reused on every visit: everything the visit uses
    // starts over here, including a pause menu or a round end that a
    // development key interrupted last time.
    skipped = false;
    readyTime = setup.startWords ? kStartWordsSeconds : -1.0f;
    fade = 1.0f;
    saidReady = saidSet = saidGo = false;
    heldByTutorial = false;
    menuOpen = false;
    zoomedIn = zoomedOut = false;
    roundEndTimer = 1.5f;
    roundWinner = kNoWinner;
    roundClock = setup.timeLimit;
    lastSecondsTimer = 1.0f;
    warnedLastSeconds = false;

    ShowTutorial();
    if (setup.scoreDigits) CreateScoreDisplay();
    FinishLoad();
}

void MinigameLevel::CreateStartMessage() {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return;
    GameObject* message = factory->CreateObject(BACKGROUND, "StartMessage");
    factory->CreateTransform(message, 0.0f, 0.0f, 3.0f, 2.0f, 0.0f);
    CreateBody(message, std::make_unique<ShapeAABB>());
    if (Sprite* sprite = CreateSprite(message, "StartMessage", "Ready", 1.5f)) sprite->material.transparency = 0.0f;
    message->Start();
    startMessage = message;
}

void MinigameLevel::Free() {
    players.reset();
    DeleteMenu();
}

void MinigameLevel::Update(float dt) {
    GameLogic* logic = GameLogic::Instance();
    if (missingObject && logic) {
        // The match cannot go on without this minigame: the next one starts
        // from a full board.
        const auto board = logic->levels.find(LEVEL_SELECTION);
        if (board != logic->levels.end())
            if (auto* selection = dynamic_cast<LevelSelection*>(board->second.get())) selection->ResetShuffleState();
        logic->ChangeLevel(LEVEL_MAIN_MENU);
        return;
    }
    TogglePause();
    if (setup.followMouse) FollowMouse();
    else if (Transform* cursor = TransformOf(logic ? logic->cursor : nullptr)) cursor->position = {100.0f, 100.0f};
    UpdateStartSequence(dt);
    ShowPauseMenuIfFrozen();

    if (logic && logic->GetCurrentLevelId() == GetId()) {
        if (menu) menu->Update(dt);
        // A menu button may have left the level: it is freed then.
        if (logic->currentLevel != this) return;
        if (players) players->Update(dt);
    }
    // The pause menu's Resume button unpauses at once; the tutorial, the
    // start words and the round end must not run a frame of play meanwhile.
    const bool introRunning = tutorialTime > 0.0f || readyTime >= 0.0f;
    if (introRunning || roundWinner != kNoWinner) GamePaused() = true;

    if (setup.timeLimit > 0.0f && Keyboard().IsKeyTriggered(VK_END)) roundClock = kEndKeySeconds;
    if (!GamePaused()) UpdateSpawns(dt);
    if (setup.timeLimit > 0.0f) UpdateRoundClock(dt);
    UpdateRules(dt);
    // A level that counts its own round has left for the next screen.
    if (logic && logic->currentLevel != this) return;

    if (roundWinner == kNoWinner) {
        const int winner = FindWinner();
        if (winner == PLAYER1 || winner == PLAYER2) roundWinner = winner;
    }
    if (roundWinner != kNoWinner) {
        PlayRoundEnd(roundWinner, Bear(Player::One), Bear(Player::Two));
        HideHud();
    }

    DebugKeys();
    if (!logic || logic->currentLevel != this) return;
    if (!logic->roundEnd.active && Keyboard().IsKeyTriggered(VK_HOME)) GiveRoundByKey();
}

void MinigameLevel::GiveRoundByKey() {
    if (GameLogic* logic = GameLogic::Instance()) logic->ShowRoundWinner(PLAYER2);
}

void MinigameLevel::ShowPauseMenuIfFrozen() {
    // Losing the window's focus or minimising it pauses the game from outside
    // the level. A pause that neither the pause menu, the intro nor the round
    // end explains would leave a frozen field, so the pause menu comes up: it
    // says why nothing moves and offers the way back. A tutorial without
    // start words still holds the game in the frame its time runs out: it
    // lets go in the next one.
    const bool introRunning = tutorialTime > 0.0f || readyTime >= 0.0f || heldByTutorial;
    if (!menu || menuOpen || !GamePaused() || introRunning || roundWinner != kNoWinner || HoldsPause()) return;
    menuOpen = true;
    menu->SwitchTo(SCREEN_PAUSE);
}

void MinigameLevel::UpdateStartSequence(float dt) {
    // R skips the tutorial and the start words, once per visit, and only
    // while they are running.
    const bool introRunning = tutorialTime > 0.0f || readyTime >= 0.0f;
    if (setup.startWords && !skipped && introRunning && Keyboard().IsKeyDown(kSkipKey)) {
        tutorialTime = 0.0f;
        readyTime = kSkippedStartWords;
        SetPanelTransparency(0.0f);
        PlayFX("FXSkipTutorial");
        skipped = true;
    }
    // The pause menu freezes the whole sequence where it is. A tutorial waits
    // while the level is still behind the black overlay of the switch: its
    // seconds are for reading it.
    if (menuOpen) return;
    GameLogic* logic = GameLogic::Instance();
    if (tutorialTime > 0.0f && logic && !logic->LevelShowing()) return;

    if (tutorialTime > 1.0f && tutorialTime <= kTutorialSeconds) {
        tutorialTime -= dt;
        GamePaused() = true;
        heldByTutorial = true;
    } else if (tutorialTime > 0.0f && tutorialTime <= 1.0f) {
        // The panel fades out during its last second.
        tutorialTime -= dt;
        fade -= dt;
        GamePaused() = true;
        heldByTutorial = true;
        SetPanelTransparency(tutorialTime > 0.0f ? fade : 0.0f);
    } else if (heldByTutorial) {
        GamePaused() = false;
        heldByTutorial = false;
    }

    if (!setup.startWords || tutorialTime > 0.0f || readyTime < 0.0f) return;
    SetTransparency(startMessage, 1.0f);
    if (readyTime > 0.0f) {
        GamePaused() = true;
        readyTime -= dt;
    }
    if (readyTime > 2.0f) {
        SetTexture(startMessage, "Ready");
        if (!saidReady) PlayFX("FXReadySetSound");
        saidReady = true;
    } else if (readyTime > 1.0f) {
        SetTexture(startMessage, "Set");
        if (!saidSet) PlayFX("FXReadySetSound");
        saidSet = true;
    } else if (readyTime > 0.0f) {
        SetTexture(startMessage, "Go");
        if (!saidGo) PlayFX("FXGoSound");
        saidGo = true;
    } else {
        SetTransparency(startMessage, 0.0f);
        GamePaused() = false;
        // Over for this visit, even if the count landed exactly on zero.
        readyTime = -1.0f;
    }
}

void MinigameLevel::UpdateRoundClock(float dt) {
    if (!GamePaused()) {
        roundClock -= dt;
        if (roundClock <= kLastSeconds) {
            if (setup.lastSecondsWarning == LastSecondsWarning::Once) {
                if (!warnedLastSeconds) PlayFX("FXLastSecs");
                warnedLastSeconds = true;
            } else {
                lastSecondsTimer -= dt;
                if (lastSecondsTimer <= 0.0f) {
                    lastSecondsTimer = 1.0f;
                    PlayFX("FXLastSecs");
                }
            }
        }
    }
    if (Graphics* graphics = Graphics::Instance()) {
        const int seconds = static_cast<int>(std::max(roundClock, 0.0f));
        graphics->QueueText(std::to_string(seconds), {setup.clockAt.x * static_cast<float>(graphics->clientWidth),
                                                      setup.clockAt.y * static_cast<float>(graphics->clientHeight)});
    }
    if (roundClock > 0.0f || roundWinner != kNoWinner) return;
    const int p1 = Score(Player::One);
    const int p2 = Score(Player::Two);
    if (p1 != p2) {
        roundWinner = p1 > p2 ? PLAYER1 : PLAYER2;
    } else {
        roundClock += kOvertimeSeconds;
        PlayFX("FXOvertime");
    }
}

void MinigameLevel::HideHud() {
    for (GameObject* object : objects)
        if (object && std::find(std::begin(kHudObjects), std::end(kHudObjects), object->name) != std::end(kHudObjects))
            SetTransparency(object, 0.0f);
    SetTransparency(scoreP1, 0.0f);
    SetTransparency(scoreP2, 0.0f);
    if (Graphics* graphics = Graphics::Instance()) graphics->ClearTextQueue();
}

void MinigameLevel::SetPanelTransparency(float alpha) {
    // Every "Tutorial" object fades with the panel: a second panel left in a
    // file would otherwise cover the field for the whole round.
    for (GameObject* object : tutorialObjects) SetTransparency(object, std::max(alpha, 0.0f));
}

GameObject* MinigameLevel::Bear(Player player) const { return players ? players->Bear(player) : nullptr; }

int MinigameLevel::OtherBear(int winner) { return winner == PLAYER1 ? PLAYER2 : PLAYER1; }

bool MinigameLevel::BearIn(Player player, const FieldArea& area) const {
    Transform* t = TransformOf(Bear(player));
    return t && area.Contains(t->position);
}

bool MinigameLevel::FinalScores(int& p1, int& p2, std::string& picture) const {
    if (!setup.scorePicture) return false;
    p1 = Score(Player::One);
    p2 = Score(Player::Two);
    picture = setup.scorePicture;
    return true;
}

int MinigameLevel::Score(Player player) const {
    if (!players) return 0;
    const playerAI* behaviour = players->BehaviourOfPlayer(player);
    return behaviour ? behaviour->score : 0;
}

}  // namespace TovaskEngine
