// Whole matches without a window, at full speed: a pilot presses keys as two
// players would (through the menus, the bear picks and every round) while the
// engine steps fixed 1/60 s frames. With one seed, every run is the same.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Ticks.h"

namespace TovaskEngine {

class GameAssembly;

enum class PilotInputs {
    Random,  // both bears wander: direction and action keys held for a while each
    Idle,    // only what the menus need; the bears stand still
};

// Live object, sprite, body, emitter and tween counts at one moment.
struct SystemCounts {
    std::size_t objects = 0;
    std::size_t sprites = 0;
    std::size_t bodies = 0;
    std::size_t emitters = 0;
    std::size_t tweens = 0;
    bool operator==(const SystemCounts&) const = default;
};
SystemCounts CountLiveParts(const GameAssembly& game);
std::string Describe(const SystemCounts& counts);

struct MatchReport {
    std::vector<int> levels;   // the minigames played, in order
    std::vector<int> winners;  // 1 or 2 per round
    int p1Wins = 0;
    int p2Wins = 0;
    int forcedRounds = 0;      // rounds the pilot ended with the development key
    std::int64_t frames = 0;
    double wallSeconds = 0.0;
    bool finished = false;     // back in the main menu after the podium
};

class MatchRunner {
public:
    // Builds a headless game; `seed` decides the round draws and the pilot.
    MatchRunner(unsigned seed, PilotInputs inputs);
    ~MatchRunner();

    // Plays one match from wherever the game stands (the logo or the main
    // menu) back to the main menu after the podium.
    MatchReport PlayMatch();

    // Called with the new level's id and the counts each time the level changes.
    void SetLevelSwitchObserver(std::function<void(int levelId, const SystemCounts&)> observer) {
        levelSwitchObserver = std::move(observer);
    }
    GameAssembly& Game() { return *game; }

    // Longest a round may run (game seconds) before the pilot ends it with the
    // development key: random walking does not finish every minigame.
    static constexpr float kRoundCap = 120.0f;

private:
    class Pilot;
    void Step();

    std::unique_ptr<platform::TickSource> ticks;
    std::unique_ptr<GameAssembly> game;
    std::unique_ptr<Pilot> pilot;
    std::function<void(int, const SystemCounts&)> levelSwitchObserver;
    int lastLevel = -1;
};

}  // namespace TovaskEngine
