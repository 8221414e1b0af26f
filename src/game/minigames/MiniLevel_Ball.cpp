// Ball game: the six goals, the ball's speed cap every frame and the win
// above 14 points, player 1 asked first.
#include "game/minigames/MiniLevel_Ball.h"

#include <memory>

#include "effects/EmitterComp.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/BallAI.h"
#include "game/minigames/BallField.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_BALL,
    .file = "test",
    .music = "BGGridiron",
    .musicFirst = true,
    .spawn1 = {-7.0f, 0.0f},
    .spawn2 = {7.0f, 0.0f},
    .scorePicture = "ball",
};

struct GoalRow {
    const char* objectName;
    Vec2 position;
    const char* spriteName;
    const char* texture;
    const char* emitter;
    Player scoringPlayer;  // whose bear a ball here scores for
    int points;
};

// The red goals guard player 1's side (left) and score for player 2; the
// green goals guard the right and score for player 1. The third green goal's
// sprite really is named "Goal2_P2": sprite names are only labels.
constexpr GoalRow kGoals[] = {
    {"GOAL1_P1", {-15.0f, 0.0f}, "Goal1_P1", "Goal1_1", "RedGoal", Player::Two, 1},
    {"GOAL2_P1", {-15.0f, -7.5f}, "Goal2_P1", "Goal2_1", "RedGoal", Player::Two, 2},
    {"GOAL3_P1", {-15.0f, 7.5f}, "Goal3_P1", "Goal3_1", "RedGoal", Player::Two, 3},
    {"GOAL1_P2", {15.0f, 0.0f}, "Goal1_P2", "Goal1_2", "GreenGoal", Player::One, 1},
    {"GOAL2_P2", {15.0f, -7.5f}, "Goal2_P2", "Goal2_2", "GreenGoal", Player::One, 2},
    {"GOAL3_P2", {15.0f, 7.5f}, "Goal2_P2", "Goal3_2", "GreenGoal", Player::One, 3},
};

// On the ground: the bears walk over the goals.
constexpr float kGoalDepth = 1.1f;
// Places the goals' particles just in front of their sprites.
constexpr float kGoalEmitterValue = 1.49f;

}  // namespace

MiniLevel_Ball::MiniLevel_Ball() : MinigameLevel(kSetup) {}

void MiniLevel_Ball::SetUpLevel() {
    CreateGoals();
    p1Score = p2Score = 0;
    ball = nullptr;
    for (GameObject* object : objects)
        if (object && object->type == BALL) ball = object;
    field = FieldInsideWalls(objects);
}

void MiniLevel_Ball::CreateGoals() {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    goals.fill(nullptr);
    if (!factory) return;
    for (size_t i = 0; i < goals.size(); ++i) {
        const GoalRow& row = kGoals[i];
        GameObject* goal = factory->CreateObject(GOAL, row.objectName);
        factory->CreateTransform(goal, row.position.x, row.position.y, 1.0f, 1.0f, 0.0f);
        CreateBody(goal, std::make_unique<ShapeAABB>());
        CreateSprite(goal, row.spriteName, row.texture, kGoalDepth);
        EmitterComp* emitter = CreateEmitter(goal, row.emitter, kGoalEmitterValue);
        auto* behaviour = new GoalAI();
        behaviour->scoringPlayer = row.scoringPlayer;
        behaviour->points = row.points;
        factory->AddComponentAndRegister(goal, CT_AI, new AI(behaviour));
        goal->Start();
        // A goal lights up only while it cools down after a score.
        if (emitter) emitter->SetEmitterActive(row.emitter, false);
        goals[i] = goal;
    }
}

void MiniLevel_Ball::UpdateRules(float) {
    // Every frame, whatever else happened: a ball the bears or the walls
    // sped up is slowed back down.
    if (!ball) return;
    if (Body* body = ball->Get<Body>(CT_BODY)) ApplyBallSpeedCap(*body);
    if (field) KeepBallInField(*field, *ball);
}

int MiniLevel_Ball::FindWinner() {
    p1Score = Score(Player::One);
    p2Score = Score(Player::Two);
    if (p1Score >= kWinningScore) return PLAYER1;
    if (p2Score >= kWinningScore) return PLAYER2;
    return kNoWinner;
}

}  // namespace TovaskEngine
