// Score of the match in progress: rounds won by each bear and rounds played.
// A round winner is always the winning bear's object type: 2 (PLAYER1) or 3
// (PLAYER2); anything else counts the round without crediting anyone.
#pragma once

namespace TovaskEngine {

// A round (or a minigame's win rule) that names no bear.
inline constexpr int kNoWinner = 0;

struct MatchScore {
    static constexpr int kRounds = 3;

    int p1Wins = 0;
    int p2Wins = 0;
    int roundsPlayed = 0;

    // Credits the winner (if it is a bear) and counts the round. A round
    // finished after the match is decided (development keys reach minigames
    // at any time) is not counted: false then, and the score stays.
    bool Count(int winner) {
        if (IsMatchOver()) return false;
        if (winner == 2) ++p1Wins;
        else if (winner == 3) ++p2Wins;
        ++roundsPlayed;
        return true;
    }
    // A match is three rounds, each with exactly one winner.
    bool IsMatchOver() const { return p1Wins + p2Wins >= kRounds; }
};

}  // namespace TovaskEngine
