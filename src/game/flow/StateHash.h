// A digest of the game's state, for telling two runs apart: the level, the
// match score and every live object's place, size, turn and velocity, bit for
// bit. Two runs of one build with the same seed and input give the same
// digest in every frame.
#pragma once

#include <cstdint>

namespace TovaskEngine {

class GameLogic;
class GameObjectFactory;

std::uint64_t HashGameState(const GameLogic& logic, const GameObjectFactory& factory);

}  // namespace TovaskEngine
