// The behaviours a level file may name in an AI element's TYPE. Each row is
// one behaviour class; classes that only code creates are not listed.
#include <vector>

#include "game/gameplay/AI.h"
#include "game/gameplay/BallAI.h"
#include "game/gameplay/BulletAI.h"
#include "game/gameplay/ButtonAI.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/PlayerAI.h"

namespace TovaskEngine {

namespace {

struct BehaviourRow {
    const char* name;
    AI* (*create)();
};

template <class Behaviour>
AI* Make() {
    return new AI(new Behaviour());
}

// Filled in registration order as behaviour classes join the game.
const std::vector<BehaviourRow>& Rows() {
    static const std::vector<BehaviourRow> rows = {
        {"playerAI", &Make<playerAI>},
        {"bulletAI", &Make<bulletAI>},
        {"enemyAI", &Make<enemyAI>},
        {"enemyRangedAI", &Make<enemyRangedAI>},
        {"ballAI", &Make<ballAI>},
        {"wallAI", &Make<wallAI>},
        {"ButtonAI", &Make<ButtonAI>},
        {"GoalAI", &Make<GoalAI>},
    };
    return rows;
}

}  // namespace

void RegisterBehaviourNames() {
    BehaviourRegistry& registry = BehaviourRegistry::Instance();
    for (const BehaviourRow& row : Rows())
        if (!registry.Has(row.name)) registry.Register(row.name, row.create);
}

}  // namespace TovaskEngine
