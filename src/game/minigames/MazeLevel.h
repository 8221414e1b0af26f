// The hedge maze: each bear walks from its corner to its own key deep in the
// maze, then back down to its exit on the bottom row; the first bear standing
// in its exit with its key wins. The hedges come from the level file; the
// keys and the key icons are built here, and every rule is a test of the
// bears' positions against fixed areas.
#pragma once

#include "engine/Vector.h"
#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

class MazeLevel : public MinigameLevel {
public:
    // The maze is seen a little higher and from further away than the other
    // levels: far enough to show all of it on a 16:9 window, its bottom rows
    // and the score plate on its top hedge row included. The level switch
    // puts the camera back.
    static constexpr Vec3 kCameraShift{0.0f, -0.55f, 1.7f};

    // Where a bear picks up its key and where it may finish. Player 2's exit
    // runs along nearly the whole bottom row, so it can finish anywhere there,
    // even in front of player 1's exit; player 1 must reach its own corner.
    static constexpr FieldArea kP1KeyArea{17.9599f, 18.9592f, -5.9144f, -4.9151f};
    static constexpr FieldArea kP2KeyArea{-15.6236f, -14.6651f, -7.1019f, -6.1026f};
    static constexpr FieldArea kP1Exit{16.0f, 18.0f, 11.0f, 13.5f};
    static constexpr FieldArea kP2Exit{-18.5f, 16.5f, 11.0f, 13.5f};

    MazeLevel();

    GameObject* p1KeyPickup = nullptr;  // the keys lying in the maze
    GameObject* p2KeyPickup = nullptr;
    GameObject* p1KeyIcon = nullptr;    // "Player1Key" / "Player2Key": shown once the key is held
    GameObject* p2KeyIcon = nullptr;
    // A collected key is kept for the rest of the visit.
    bool p1HasKey = false;
    bool p2HasKey = false;
    // "FXKeyCollect" has sounded for that key in this visit.
    bool p1KeySaid = false;
    bool p2KeySaid = false;

protected:
    void SetUpLevel() override;
    void UpdateSpawns(float dt) override;
    void UpdateRules(float dt) override;
    int FindWinner() override;

private:
    void CollectKey(Player player, const FieldArea& area, GameObject* pickup, bool& hasKey, bool& said);
};

}  // namespace TovaskEngine
