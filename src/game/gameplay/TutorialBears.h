// The two bears on a minigame's tutorial page, in the skins the players
// picked. The pages of the round-pool minigames are drawn without their
// bears; these sprites stand in their places and move and fade with the page.
#pragma once

namespace TovaskEngine {

class GameObject;

struct TutorialBears {
    int levelId = -1;                        // whose page spots they use
    GameObject* page = nullptr;              // the tutorial panel they stand on
    GameObject* bears[2] = {nullptr, nullptr};  // player 1's, player 2's
};

// Builds the bears of level `levelId` on `page` (nothing for a level whose
// page keeps its own bears, or without a page).
TutorialBears ShowTutorialBears(int levelId, GameObject* page);

// Keeps the bears on their spots of the page and as transparent as it is.
void FollowTutorialPage(const TutorialBears& tutorial);

}  // namespace TovaskEngine
