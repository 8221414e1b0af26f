// The main menu's Free Play list: every minigame and extra level by name,
// straight from the level table, with the selected level's how-to card
// beside it. Enter plays the selected level as one round of its own.
#pragma once

#include <span>
#include <vector>

#include "game/flow/LevelRegistry.h"

namespace TovaskEngine {

class GameObject;
class Menu;

// The rows Free Play offers: every row with a class that is not one of the
// game's own flow levels (logo, board, character selection, main menu,
// editor), the round pool's first, each part in table order.
std::vector<const LevelRow*> FreePlayRows(std::span<const LevelRow> table);

class FreePlayList {
public:
    // Lists the rows of `table` that game logic has built. The list's
    // pictures (highlight bar, card) are made hidden; they show with the
    // Free Play screen of `menu`, which must outlive the list.
    FreePlayList(Menu& menu, std::span<const LevelRow> table);

    // Selects the entry of level `id`, or the first entry when it is not listed.
    void Select(int id);
    // Makes the Free Play screen current and shows it.
    void Open(int selectId);
    // Up and Down move the selection (wrapping), Escape goes back to the
    // main screen, Enter starts the selected level as a Free Play round.
    // Returns true when the level was switched: the caller must stop at once.
    bool HandleKeys();
    // Every frame: the pictures follow the screen's fade, and while the
    // screen shows, the names are queued as text.
    void Update();

    const std::vector<const LevelRow*>& Entries() const { return entries; }
    int Selected() const { return selected; }
    // The first entry shown: long lists scroll to keep the selection in view.
    int FirstShown() const { return firstShown; }
    GameObject* Card() const { return card; }

private:
    void ShowSelection();

    Menu& menu;
    std::vector<const LevelRow*> entries;
    int selected = 0;
    int firstShown = 0;
    GameObject* bar = nullptr;
    GameObject* card = nullptr;
    GameObject* cardLine = nullptr;
};

}  // namespace TovaskEngine
