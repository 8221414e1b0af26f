// Snow Dodge: the bears swap sides of the field while a volley of ten
// snowballs crosses it every 3 s; the warning signs glow red during the last
// second before each volley.
#pragma once

#include <vector>

#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class MiniLevel3 : public MinigameLevel {
public:
    MiniLevel3();

    // Seconds to the next volley; kept from visit to visit.
    float volleyTimer = 3.0f;
    // The level's objects showing "SpawnIndicator", in file order.
    std::vector<GameObject*> spawnIndicators;

protected:
    void FinishLoad() override;
    void UpdateSpawns(float dt) override;
    int FindWinner() override;

private:
    void TintSigns(int colour);
};

}  // namespace TovaskEngine
