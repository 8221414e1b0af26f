// The behaviour of a bear: the player's score and lives, the walk animation
// (and the idle animation on the character-selection screen), and what a
// contact with each kind of object does. Every contact is also announced as a
// PlayerHit event, which the player manager answers per minigame.
#pragma once

#include <optional>

#include "game/gameplay/AI.h"
#include "objects/Player.h"

namespace TovaskEngine {

class playerAI : public subAI {
public:
    // Player number from the object's type; the walk animation steps every 0.1 s.
    void Init() override;
    // dt in seconds. A bear whose lives are used up is destroyed.
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "playerAI"; }
    void OnCollide(CollideMessage& message) override;

    // Adds n points; 1 to 3 points also flash the level's "+n" pop-up on the
    // player's side of the screen.
    void IncreaseScore(int n);
    // Takes n points away; the score never goes below 0.
    void DecreaseScore(int n);

    std::optional<Player> player;  // the bear's player, known from its type at Init
    int lives = 3;
    int score = 0;
    float animTimer = 0.0f;     // seconds since the last walk-animation step
    float animInterval = 0.0f;  // seconds between walk-animation steps
    float selectTimer = 0.0f;   // clock of the character-selection idle animation

private:
    void AnimateIdle(float dt);
    void AnimateWalk(int ownType);
    void TouchWall(GameObject* wall);
    void TouchTree(GameObject* tree);
    void TouchCrown(GameObject* crown);
    void TouchOther(GameObject* other);
};

}  // namespace TovaskEngine
