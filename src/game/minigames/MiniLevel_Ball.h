// The ball game: each bear defends three goals on its side and scores by
// driving the ball into the other side's goals, worth 1, 2 and 3 points. The
// first score above 14 wins. The ball, walls and trees come from the level
// file; the goals are built here.
#pragma once

#include <array>
#include <optional>

#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

class MiniLevel_Ball : public MinigameLevel {
public:
    static constexpr int kWinningScore = 15;  // "more than 14"

    MiniLevel_Ball();

    // Copies of the bears' scores, refreshed by every win test.
    int p1Score = 0;
    int p2Score = 0;
    // The last BALL object of the level file.
    GameObject* ball = nullptr;
    // Red goals (player 1's side) first, then green, each by points 1, 2, 3.
    std::array<GameObject*, 6> goals{};
    // Inside the level file's walls; the ball is kept there every frame.
    std::optional<FieldArea> field;

protected:
    void SetUpLevel() override;
    void UpdateRules(float dt) override;
    int FindWinner() override;

private:
    void CreateGoals();
};

}  // namespace TovaskEngine
