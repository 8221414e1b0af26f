// The three arenas, from the gentlest to the hardest: Igloo Guard (snowball
// guns, an open yard), Frozen Lake (fish shotguns, trees for cover, ranged
// snowmen) and Ancient Ruins (firework launchers, pillars, the fastest and
// biggest waves). The rules are ArenaLevel's; each arena is its design.
#pragma once

#include "game/minigames/ArenaLevel.h"

namespace TovaskEngine {

class GameLevel1 : public ArenaLevel {
public:
    GameLevel1();
};

class GameLevel2 : public ArenaLevel {
public:
    GameLevel2();
};

class GameLevel3 : public ArenaLevel {
public:
    GameLevel3();
};

}  // namespace TovaskEngine
