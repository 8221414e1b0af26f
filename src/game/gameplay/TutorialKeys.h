// The players' keys on a tutorial page. The pages are drawn with the caps of
// the players' keys left out; the game puts there, for the keys bound now,
// caps from the "keyCaps" sheet, so a key moved by the controls file shows
// on the page. The caps move and fade with the page.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/gameplay/PlayerControls.h"

namespace TovaskEngine {

class GameObject;

// One cap on a page: whose key and which action it shows, and where, as
// fractions of the page (centre from the top-left corner, cap height from
// the page height). `tools/scenes.py --key-caps` prints the rows.
struct TutorialKeyCap {
    std::string_view page;  // texture alias of the page
    Player player;
    int PlayerKeys::*action;
    float x;
    float y;
    float height;
};

// Every cap of every page; a page without rows shows no caps.
std::span<const TutorialKeyCap> TutorialKeyCaps();

struct TutorialKeys {
    GameObject* page = nullptr;  // the tutorial panel they stand on
    struct Shown {
        const TutorialKeyCap* spot;
        GameObject* cap;
        float width;  // of the bound key's cap, in cap heights
    };
    std::vector<Shown> caps;
};

// Builds the caps of `page` (its sprite's texture names its rows), each
// showing the key bound now to its player's action.
TutorialKeys ShowTutorialKeys(GameObject* page);

// Keeps the caps on their spots of the page and as transparent as it is.
// Caps side by side that a long key name widens are moved apart, the row
// keeping its middle, so none covers its neighbour.
void FollowTutorialKeys(const TutorialKeys& keys);

}  // namespace TovaskEngine
