// Push Ice: each bear has an ice block and a mark on the rink; the first bear
// to push its own block onto its own mark wins. Blocks slide with the bear
// that pushes them and stop at rocks, at the other block and at the rink's
// rim; either bear may push either block.
#pragma once

#include <vector>

#include "game/minigames/IcePush.h"
#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class PushIceLevel : public MinigameLevel {
public:
    PushIceLevel();

    // Ends the visit's sounds as well: the level has no music of its own.
    void Free() override;

    // A block counts as on its mark when its centre is this close on both axes.
    static constexpr float kMarkReach = 0.45f;

    // The level file's objects, player 1's first: "IceBlockP1", "IceBlockP2",
    // "IceMarkP1", "IceMarkP2"; the rocks are its TREE objects; the rink is
    // the object "IceRink" (without one, blocks keep to the bears' field).
    GameObject* blocks[2] = {nullptr, nullptr};
    GameObject* marks[2] = {nullptr, nullptr};
    std::vector<GameObject*> rocks;
    GameObject* rink = nullptr;

protected:
    void FinishLoad() override;
    void UpdateSpawns(float dt) override;
    int FindWinner() override;
};

}  // namespace TovaskEngine
