// The arenas' rules: armed bears, snowman waves from four sources, the
// 90-second clock and the direct count of the round.
#include "game/minigames/ArenaLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/GameLogic.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/PlayerControls.h"
#include "game/gameplay/WeaponComponent.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "graphics/UiLayer.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

constexpr float kLastSeconds = 10.0f;
constexpr float kEndKeySeconds = 3.0f;
constexpr const char* kBaseNames[2] = {"BaseP1", "BaseP2"};
// The text is placed by its top-left corner; this much of the font size is
// one character's width on average, to centre a line on its point.
constexpr float kAverageCharWidth = 0.5f;

void PlayFX(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

void QueueTextAt(const std::string& text, Vec2 world, bool centred) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    float x = 0.0f, y = 0.0f;
    graphics->WorldToScreen(world.x, world.y, x, y);
    if (centred) x -= static_cast<float>(text.size()) * UiLayer::kFontPixels * kAverageCharWidth / 2.0f;
    graphics->QueueText(text, {x, y - UiLayer::kFontPixels / 2.0f});
}

Vec2 PositionOf(GameObject* object) {
    const Transform* t = TransformOf(object);
    return t ? t->position : Vec2{};
}

}  // namespace

ArenaLevel::ArenaLevel(const MinigameSetup& setup_, const ArenaDesign& design_)
    : MinigameLevel(setup_), design(design_) {}

const char* ArenaLevel::AnnouncementFor(int winner) {
    if (winner == PLAYER1) return "And the winner is Player 1!";
    if (winner == PLAYER2) return "And the winner is Player 2!";
    return "We have a tie!";
}

void ArenaLevel::SetUpLevel() {
    ArmBears();
    FindBases();
}

void ArenaLevel::FinishLoad() {
    CreateMessageBoard();
    roundClock = kRoundSeconds;
    for (std::size_t i = 0; i < waveTimers.size(); ++i) waveTimers[i] = design.waves[i].firstDelay;
    announceTimer = 0.0f;
    announcing = false;
    announcedWinner = kNoWinner;
    counted = false;
    reportedMissingEnemy = false;
    snowmenSent = 0;
    lastWave.clear();
}

void ArenaLevel::Free() {
    if (Sound* sound = Sound::Instance()) sound->StopAll();
    MinigameLevel::Free();
    bases[0] = bases[1] = nullptr;
    messageBoard = nullptr;
    lastWave.clear();
    announcing = false;
}

void ArenaLevel::ArmBears() {
    // Each bear fires on its ready key (Space, Ctrl, or the controller's
    // south button) in the direction it walks or last walked.
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return;
    for (Player player : kBothPlayers) {
        GameObject* bear = Bear(player);
        if (!bear) continue;
        const auto key = static_cast<std::uint8_t>(BoundKeys(player).ready);
        auto* weapon = new WeaponComponent(key, design.weapon);
        factory->AddComponentAndRegister(bear, CT_WEAPON, weapon);
        weapon->owner = bear;
        weapon->Initialize();
    }
}

void ArenaLevel::FindBases() {
    for (int index = 0; index < 2; ++index) {
        bases[index] = nullptr;
        for (GameObject* object : objects)
            if (object && object->type == BASE && object->name == kBaseNames[index]) bases[index] = object;
    }
}

void ArenaLevel::CreateMessageBoard() {
    messageBoard = CreatePicture("arenaMessage", "arenaMessage", "MessageBox", kAnnounceText.x, kAnnounceText.y, 8.5f,
                                 2.1f, 1.56f, 0.0f);
}

void ArenaLevel::UpdateSpawns(float dt) {
    if (announcing) return;
    for (std::size_t i = 0; i < waveTimers.size(); ++i) {
        const WaveSource& source = design.waves[i];
        if (source.wave.empty() || source.interval <= 0.0f) continue;
        waveTimers[i] -= dt;
        if (waveTimers[i] > 0.0f) continue;
        SendWave(source.wave);
        waveTimers[i] += source.interval;
    }
    roundClock -= dt;
    if (roundClock <= kLastSeconds && roundClock + dt > kLastSeconds) PlayFX("FXLastSecs");
}

void ArenaLevel::SendWave(std::span<const EnemyEntry> wave) {
    lastWave.clear();
    for (const EnemyEntry& entry : wave) {
        if (entry.kind == EnemyKind::Marchers) {
            SendMarcher(ENEMY1, entry.at, bases[0]);
            SendMarcher(ENEMY2, {-entry.at.x, entry.at.y}, bases[1]);
        } else {
            SpawnEnemy(ENEMY3, entry.at);
            SpawnEnemy(ENEMY3, {-entry.at.x, -entry.at.y});
        }
    }
}

void ArenaLevel::SendMarcher(int type, Vec2 at, GameObject* base) {
    GameObject* enemy = SpawnEnemy(type, at);
    if (!enemy) return;
    if (auto* behaviour = BehaviourOf<enemyAI>(enemy)) behaviour->health = kEnemyHealth;
    // Straight at the middle of its igloo.
    Vec2 heading = PositionOf(base) - at;
    const float length = std::sqrt(heading.x * heading.x + heading.y * heading.y);
    heading = length > 0.0f ? heading * (design.marchSpeed / length) : Vec2{};
    if (Body* body = enemy->Get<Body>(CT_BODY)) body->velocity = heading;
}

GameObject* ArenaLevel::SpawnEnemy(int type, Vec2 at) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* enemy = factory ? factory->Spawn(type) : nullptr;
    if (!enemy) {
        if (!reportedMissingEnemy)
            std::printf("Level file %s has no %s object to copy; its snowmen stay away\n", levelFile.c_str(),
                        GOTypeNames.at(type).data());
        reportedMissingEnemy = true;
        return nullptr;
    }
    // A revived snowman comes back at full size from wherever it fell; its
    // components are set up again at the new place (a ranged one picks its
    // patrol from the corner it starts on).
    if (Transform* t = TransformOf(enemy)) {
        t->position = at;
        t->scale = {kEnemyHalfSize, kEnemyHalfSize};
    }
    enemy->InitializeComponents();
    ++snowmenSent;
    lastWave.push_back(enemy);
    return enemy;
}

void ArenaLevel::UpdateRules(float dt) {
    if (Keyboard().IsKeyTriggered(VK_END) && !announcing) roundClock = kEndKeySeconds;
    if (announcing) Announce(dt);
    else CheckTimeUp();
    if (GameLogic* logic = GameLogic::Instance(); logic && logic->currentLevel != this) return;
    DrawTexts();
}

void ArenaLevel::CheckTimeUp() {
    if (roundClock > 0.0f || counted) return;
    const int p1 = Score(Player::One);
    const int p2 = Score(Player::Two);
    announcedWinner = p1 > p2 ? PLAYER1 : p2 > p1 ? PLAYER2 : kNoWinner;
    announcing = true;
    announceTimer = kAnnounceSeconds;
    roundClock = 0.0f;
    GamePaused() = true;
    PlayFX(announcedWinner == kNoWinner ? "FXOvertime" : "FXGoalEnter");
}

void ArenaLevel::Announce(float dt) {
    // The field stays frozen under the announcement, also when the pause
    // menu is opened and closed meanwhile; the pause menu holds it.
    GamePaused() = true;
    if (!menuOpen) announceTimer -= dt;
    if (announceTimer > 0.0f) return;
    announcing = false;
    roundClock = kRoundSeconds;
    if (announcedWinner != kNoWinner) {
        CountRound(announcedWinner);
        return;
    }
    // A tie: both bears play a fresh round on the same scores.
    if (!menuOpen) GamePaused() = false;
}

void ArenaLevel::GiveRoundByKey() {
    // Development shortcut: the round goes to player 1 at once.
    CountRound(PLAYER1);
}

void ArenaLevel::CountRound(int winner) {
    // Once per visit: game logic leaves the level while counting, and a
    // second count (a key in the same frame) would score a round twice.
    if (counted) return;
    counted = true;
    GamePaused() = true;
    if (GameLogic* logic = GameLogic::Instance()) logic->RecordRoundWinner(winner);
}

void ArenaLevel::DrawTexts() {
    const int seconds = static_cast<int>(std::max(roundClock, 0.0f));
    QueueTextAt("Time Left: " + std::to_string(seconds), kClockText, false);
    // The pause menu covers the middle of the field: an announcement waits
    // under it, and the pause line says why nothing moves.
    const bool introRunning = tutorialTime > 0.0f || readyTime >= 0.0f;
    const bool announcement = announcing && !menuOpen;
    const bool pausedLine = GamePaused() && !introRunning && !announcement;
    if (announcement) QueueTextAt(AnnouncementFor(announcedWinner), kAnnounceText, true);
    if (pausedLine) QueueTextAt("Game is Paused", kPausedText, true);
    // One board carries whichever line shows, sized to it.
    if (Transform* board = TransformOf(messageBoard)) {
        board->position = announcement ? kAnnounceText : kPausedText;
        board->scale = announcement ? Vec2(8.5f, 2.1f) : Vec2(4.6f, 1.0f);
    }
    SetTransparency(messageBoard, announcement || pausedLine ? 1.0f : 0.0f);
}

}  // namespace TovaskEngine
