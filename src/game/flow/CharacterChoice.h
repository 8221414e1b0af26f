// The two players' bear picks: written by character selection, read by the
// player manager, the round-end display and the podium.
#pragma once

#include <string>

namespace TovaskEngine {

// The four bear skins a player can pick, by index.
inline constexpr const char* characterNames[] = {"pinkBear", "greenBear", "purpleBear", "yellowBear"};
inline constexpr int kCharacterCount = static_cast<int>(sizeof(characterNames) / sizeof(characterNames[0]));

struct CharacterChoice {
    // At start-up the players wear different skins; a game that reaches a
    // minigame through a development key before any main-menu visit shows
    // them apart.
    int p1Index = 0;
    int p2Index = 0;
    std::string p1Character = characterNames[0];
    std::string p2Character = characterNames[1];

    // What the main menu leaves for every new match: both on the first skin,
    // until character selection writes the real picks.
    void Reset() {
        p1Index = p2Index = 0;
        p1Character = p2Character = characterNames[0];
    }
};

CharacterChoice& characterChoice();

}  // namespace TovaskEngine
