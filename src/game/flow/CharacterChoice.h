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

    // Character selection's picks (indices into characterNames). They are
    // also kept beyond the main menu's reset, for rounds outside a match.
    void Pick(int p1, int p2) {
        p1Index = p1;
        p2Index = p2;
        p1Character = characterNames[p1];
        p2Character = characterNames[p2];
        lastPicks[0] = p1;
        lastPicks[1] = p2;
        picked = true;
    }

    // Dresses the bears as they were last picked, or as at start-up when
    // nobody has picked yet in this run.
    void UseLastPicks() {
        // The start-up skins, pink and green, tell the bears apart.
        const int p1 = picked ? lastPicks[0] : 0;
        const int p2 = picked ? lastPicks[1] : 1;
        p1Index = p1;
        p2Index = p2;
        p1Character = characterNames[p1];
        p2Character = characterNames[p2];
    }

private:
    bool picked = false;
    int lastPicks[2] = {0, 0};
};

CharacterChoice& characterChoice();

}  // namespace TovaskEngine
