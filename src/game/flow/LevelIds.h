// The fixed level ids under which game logic keeps its levels. Flow code names
// the flow levels (logo, board, character selection, main menu, editor);
// everything else about a level is in its row of the level table
// (LevelRegistry.cpp), which is the one place outside a minigame's own files
// that names a minigame's id.
#pragma once

namespace TovaskEngine {

enum LevelId : int {
    LEVEL_LOGO = 0,
    LEVEL_SELECTION = 1,
    LEVEL_CHOOSE_CHARACTER = 2,
    LEVEL_MAIN_MENU = 3,
    LEVEL_GAME1 = 5,
    LEVEL_GAME2 = 6,
    LEVEL_GAME3 = 7,
    LEVEL_MINI4 = 8,
    LEVEL_MINI5 = 9,
    LEVEL_MINI6 = 10,
    LEVEL_MINI1 = 12,
    LEVEL_MINI2 = 13,
    LEVEL_MINI3 = 14,
    LEVEL_MAZE = 15,
    LEVEL_BALL = 16,
    LEVEL_MINI8 = 17,
    LEVEL_PUSH_ICE = 19,
    LEVEL_EDITOR = 22,
};

// The levels of the game's flow, around the minigames: what lists of
// minigames (the benchmark's, Free Play's) leave out.
constexpr bool IsFlowLevel(int id) {
    return id == LEVEL_LOGO || id == LEVEL_SELECTION || id == LEVEL_CHOOSE_CHARACTER || id == LEVEL_MAIN_MENU ||
           id == LEVEL_EDITOR;
}

// Menu screens by index in the menu description.
enum MenuScreenIndex : int {
    SCREEN_LOGO = 0,
    SCREEN_MAIN = 1,
    SCREEN_CHARACTER_SELECTION = 2,
    SCREEN_PAUSE = 3,
    SCREEN_CREDITS = 4,
    SCREEN_CONFIRM_QUIT = 5,
    SCREEN_HOW_TO_PLAY = 6,
    // Asked before a match is left for the main menu.
    SCREEN_CONFIRM_MAIN_MENU = 7,
    // The main menu's list of every minigame, each playable as a round of its own.
    SCREEN_FREE_PLAY = 8,
};

}  // namespace TovaskEngine
