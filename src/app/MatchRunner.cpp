// The headless match runner and its pilot.
#include "app/MatchRunner.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "app/GameAssembly.h"
#include "effects/TweenEffects.h"
#include "engine/Core.h"
#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/PlayerControls.h"
#include "graphics/Graphics.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/Ticks.h"

namespace TovaskEngine {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSecond = 60;  // frames
// A match that has not come back to the main menu after this much game time
// is stuck; the runner gives up on it rather than run for ever.
constexpr int kMatchCapFrames = 30 * 60 * kSecond;

}  // namespace

SystemCounts CountLiveParts(const GameAssembly& game) {
    SystemCounts counts;
    for (const auto& [id, object] : game.factory->Objects())
        if (object->alive) ++counts.objects;
    counts.sprites = game.graphics->Sprites().size();
    counts.bodies = game.physics->BodyCount();
    counts.emitters = game.graphics->EmitterComps().size();
    counts.tweens = game.tweens->Tweens().size() + game.tweens->Blinks().size();
    return counts;
}

std::string Describe(const SystemCounts& c) {
    char text[160];
    std::snprintf(text, sizeof text, "%zu objects, %zu sprites, %zu bodies, %zu emitters, %zu tweens", c.objects,
                  c.sprites, c.bodies, c.emitters, c.tweens);
    return text;
}

// Presses keys as two players would, deciding each frame from where the game
// stands. Its own random stream keeps the game's draws untouched.
class MatchRunner::Pilot : public platform::KeySource {
public:
    Pilot(unsigned seed, PilotInputs inputs_) : random(seed), inputs(inputs_) {}

    // Decides the keys of the coming frame.
    void Decide(const GameLogic& logic) {
        const int level = logic.GetCurrentLevelId();
        if (level != lastLevel) {
            lastLevel = level;
            framesInLevel = 0;
            script.clear();
            ReleaseAll();
        }
        ++framesInLevel;
        next.fill(false);
        if (level == LEVEL_MAIN_MENU) {
            // "Play" is the first button; a press during the opening fade may
            // be missed, so it is repeated until the level changes.
            if (framesInLevel % (2 * kSecond) >= kSecond && framesInLevel % (2 * kSecond) < kSecond + 3)
                next[VK_RETURN] = true;
        } else if (level == LEVEL_CHOOSE_CHARACTER) {
            if (framesInLevel == kSecond) PlanPicks();
            PlayScript();
        } else if (!IsFlowLevel(level)) {
            PlayRound(logic);
        }
        went = {};
        for (int key = 0; key < 256; ++key) went[key] = next[key] && !down[key];
        down = next;
    }

    bool IsKeyDown(int key) override { return key >= 0 && key < 256 && down[key]; }
    bool WentDown(int key) override { return key >= 0 && key < 256 && went[key]; }
    bool CursorPosition(float& x, float& y) override {
        x = y = 0.0f;
        return true;
    }

    int forcedRounds = 0;

private:
    struct Hold {
        int key;
        int from;  // frame in level
        int until;
    };

    void ReleaseAll() {
        for (auto& p : players) p = PlayerPlan{};
    }

    void PlanPicks() {
        // Each player steps to some bear, then both say ready.
        int at = framesInLevel + 2;
        const int p1Steps = static_cast<int>(random() % 4);
        const int p2Steps = static_cast<int>(random() % 4);
        for (int i = 0; i < p1Steps; ++i, at += 8) script.push_back({KeyOf('D'), at, at + 3});
        for (int i = 0; i < p2Steps; ++i, at += 8) script.push_back({VK_RIGHT, at, at + 3});
        script.push_back({VK_SPACE, at, at + 3});
        script.push_back({VK_CONTROL, at + 8, at + 11});
    }

    void PlayScript() {
        for (const Hold& hold : script)
            if (framesInLevel >= hold.from && framesInLevel < hold.until) next[hold.key] = true;
    }

    void PlayRound(const GameLogic& logic) {
        if (logic.roundEnd.active) return;
        // Skip the tutorial and the start words.
        if (framesInLevel > kSecond / 2 && framesInLevel <= 3 * kSecond / 2) {
            next[KeyOf('R')] = true;
            return;
        }
        if (framesInLevel > static_cast<int>(kRoundCap * kSecond)) {
            // Held for a few frames, as a player's press would be.
            if (framesInLevel <= static_cast<int>(kRoundCap * kSecond) + 3) next[VK_HOME] = true;
            if (framesInLevel == static_cast<int>(kRoundCap * kSecond) + 1) ++forcedRounds;
            return;
        }
        if (inputs == PilotInputs::Idle) return;
        for (Player p : kBothPlayers) Wander(p);
    }

    struct PlayerPlan {
        std::array<int, 2> keys{0, 0};
        int until = 0;
    };

    void Wander(Player player) {
        const PlayerKeys& keys = kPlayerKeys[Index(player)];
        PlayerPlan& plan = players[Index(player)];
        if (framesInLevel >= plan.until) {
            // A new intention, held for 0.2 to 1.2 s: stand, walk straight
            // or walk diagonally.
            const int directions[4] = {keys.up, keys.down, keys.left, keys.right};
            const unsigned kind = random() % 8;
            plan.keys = {0, 0};
            if (kind >= 1) plan.keys[0] = directions[random() % 4];
            if (kind >= 6) plan.keys[1] = directions[random() % 2 + 2];
            if (plan.keys[1] == plan.keys[0]) plan.keys[1] = 0;
            plan.until = framesInLevel + 12 + static_cast<int>(random() % 60);
        }
        for (int key : plan.keys)
            if (key) next[key] = true;
        // Now and then an action key, held for a few frames.
        const int actions[3] = {keys.horizontalAction, keys.verticalAction, keys.diagonalAction};
        const int slot = Index(player);
        if (actionUntil[slot] > framesInLevel) {
            next[actionKey[slot]] = true;
        } else if (random() % 90 == 0) {
            actionKey[slot] = actions[random() % 3];
            actionUntil[slot] = framesInLevel + 4;
        }
        if (random() % 120 == 0) next[keys.ready] = true;
    }

    std::mt19937 random;
    PilotInputs inputs;
    int lastLevel = -1;
    int framesInLevel = 0;
    std::vector<Hold> script;
    std::array<PlayerPlan, 2> players{};
    std::array<int, 2> actionKey{0, 0};
    std::array<int, 2> actionUntil{0, 0};
    std::array<bool, 256> next{};
    std::array<bool, 256> down{};
    std::array<bool, 256> went{};
};

MatchRunner::MatchRunner(unsigned seed, PilotInputs inputs)
    : ticks(std::make_unique<platform::StillTicks>()), pilot(std::make_unique<Pilot>(seed, inputs)) {
    // The game's own draws start from the seed too, and every clock-seeded
    // draw after that takes the next number.
    std::srand(seed);
    AssemblyParts parts;
    parts.drawIntoWindow = false;
    game = std::make_unique<GameAssembly>(*ticks, std::move(parts));
    unsigned drawSeed = seed;
    game->core->SetSeedSource([drawSeed]() mutable { return drawSeed++; });
    Keyboard().SetSource(pilot.get());
    game->Initialize();
}

MatchRunner::~MatchRunner() {
    Keyboard().SetSource(nullptr);
    game.reset();
    Keyboard().Update();
    Keyboard().Update();
}

void MatchRunner::Step() {
    pilot->Decide(*game->logic);
    game->core->StepFrame(kFrame);
    const int level = game->logic->GetCurrentLevelId();
    if (level != lastLevel) {
        lastLevel = level;
        if (levelSwitchObserver) levelSwitchObserver(level, CountLiveParts(*game));
    }
}

MatchReport MatchRunner::PlayMatch() {
    MatchReport report;
    const auto started = std::chrono::steady_clock::now();
    const int forcedBefore = pilot->forcedRounds;
    GameLogic& logic = *game->logic;
    bool inMatch = false;
    int previousLevel = logic.GetCurrentLevelId();
    for (int frame = 0; frame < kMatchCapFrames && game->core->IsRunning(); ++frame) {
        const int before = logic.score.roundsPlayed;
        const int p1Before = logic.score.p1Wins;
        Step();
        ++report.frames;
        const int level = logic.GetCurrentLevelId();
        if (level == LEVEL_SELECTION) inMatch = true;
        if (level != previousLevel && !IsFlowLevel(level)) report.levels.push_back(level);
        previousLevel = level;
        if (logic.score.roundsPlayed == before + 1) report.winners.push_back(logic.score.p1Wins > p1Before ? 1 : 2);
        if (inMatch && logic.IsMatchOver()) {
            report.p1Wins = logic.score.p1Wins;
            report.p2Wins = logic.score.p2Wins;
        }
        if (inMatch && level == LEVEL_MAIN_MENU) {
            report.finished = true;
            break;
        }
    }
    report.forcedRounds = pilot->forcedRounds - forcedBefore;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace TovaskEngine
