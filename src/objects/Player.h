// Which of the two bears. Code that means "player 1 or player 2" takes a
// Player; the numbers the outside world sees stay as they were: 1 and 2 in
// console lines and the controls file, the object types PLAYER1 and PLAYER2
// (2 and 3) in level files and as a round's winner.
#pragma once

#include <optional>

#include "objects/Vocabulary.h"

namespace TovaskEngine {

enum class Player { One, Two };

inline constexpr Player kBothPlayers[] = {Player::One, Player::Two};

// 0 or 1: the slot of a two-entry array.
constexpr int Index(Player player) { return player == Player::One ? 0 : 1; }
// The player of slot `index` of a two-entry array (0: player 1, 1: player 2).
constexpr Player PlayerAt(int index) { return index == 0 ? Player::One : Player::Two; }
// 1 or 2: the player's number as players read it.
constexpr int Number(Player player) { return Index(player) + 1; }
// The bear's object type, PLAYER1 or PLAYER2 (also a round winner's value).
constexpr int TypeOf(Player player) { return player == Player::One ? PLAYER1 : PLAYER2; }
constexpr Player Other(Player player) { return player == Player::One ? Player::Two : Player::One; }

// The player whose bear has object type `type`; none for any other type.
constexpr std::optional<Player> PlayerOfType(int type) {
    if (type == PLAYER1) return Player::One;
    if (type == PLAYER2) return Player::Two;
    return std::nullopt;
}

}  // namespace TovaskEngine
