// The two players' bear picks: written by character selection, read by the
// player manager, the round-end display and the podium.
#pragma once

#include <string>

namespace TovaskEngine {

struct CharacterChoice {
    int p1Index = 0;
    int p2Index = 0;
    std::string p1Character = "pinkBear";
    std::string p2Character = "pinkBear";

    void Reset() { *this = CharacterChoice(); }
};

CharacterChoice& characterChoice();

}  // namespace TovaskEngine
