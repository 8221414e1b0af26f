// The game's fixed vocabulary: object types and their names (the names are
// part of the level file format), the texture aliases code asks for by name,
// and the bear skins. Everything here is a compile-time constant.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "objects/Component.h"  // ComponentType

namespace TovaskEngine {

// What an object is. Game rules compare these values, never the names.
enum GOType : int {
    // Each value doubles as the row index in kTypeRows, because GOTypeNames.at reads the row at
    // that index instead of searching. The values must therefore stay contiguous from 0, in the
    // same order as the rows.
    BACKGROUND = 0,
    SNOWOBSTACLE = 1,
    // Player.h's TypeOf and PlayerOfType map player 1 and player 2 to these two values, 2 and 3,
    // so the bears' types and a round winner's value are tied to them.
    PLAYER1 = 2,
    PLAYER2 = 3,
    P1BULLET = 4,
    P2BULLET = 5,
    ENEMY1 = 6,
    ENEMY2 = 7,
    WALL = 8,
    TREE = 9,
    // SaveLevel leaves objects of this type out of the saved file, together with any object named
    // "mouse".
    MOUSE = 10,
    COIN = 11,
    BASE = 12,
    EBULLET = 13,
    ENEMY3 = 14,
    BALL = 15,
    OTHERS = 16,
    JEWEL = 17,
    CHECKPOINT = 18,
    EMITTER = 19,
    ICEBLOCK = 20,
    BUTTON = 21,
    // GOAL is the highest value, 22, so GOTypeCount must be exactly one more than it.
    GOAL = 22,
};

// This count sizes both row arrays and sets contains()'s upper bound. A new type needs a larger
// count and a new row; with too few row initialisers, the trailing rows are value-initialised to 0
// and an empty name.
inline constexpr int GOTypeCount = 23;

namespace vocabulary_detail {

// Row i must hold the value i, so at(9) reads kTypeRows[9], which is {TREE, "TREE"}. Iterating the
// rows therefore yields ascending values, like an ordered map keyed by type.
inline constexpr std::array<std::pair<int, std::string_view>, GOTypeCount> kTypeRows{{
    std::pair<int, std::string_view>{BACKGROUND, "BACKGROUND"},
    std::pair<int, std::string_view>{SNOWOBSTACLE, "SNOWOBSTACLE"},
    std::pair<int, std::string_view>{PLAYER1, "PLAYER1"},
    std::pair<int, std::string_view>{PLAYER2, "PLAYER2"},
    std::pair<int, std::string_view>{P1BULLET, "P1BULLET"},
    std::pair<int, std::string_view>{P2BULLET, "P2BULLET"},
    std::pair<int, std::string_view>{ENEMY1, "ENEMY1"},
    std::pair<int, std::string_view>{ENEMY2, "ENEMY2"},
    std::pair<int, std::string_view>{WALL, "WALL"},
    std::pair<int, std::string_view>{TREE, "TREE"},
    std::pair<int, std::string_view>{MOUSE, "MOUSE"},
    std::pair<int, std::string_view>{COIN, "COIN"},
    std::pair<int, std::string_view>{BASE, "BASE"},
    std::pair<int, std::string_view>{EBULLET, "EBULLET"},
    std::pair<int, std::string_view>{ENEMY3, "ENEMY3"},
    std::pair<int, std::string_view>{BALL, "BALL"},
    std::pair<int, std::string_view>{OTHERS, "OTHERS"},
    std::pair<int, std::string_view>{JEWEL, "JEWEL"},
    std::pair<int, std::string_view>{CHECKPOINT, "CHECKPOINT"},
    std::pair<int, std::string_view>{EMITTER, "EMITTER"},
    std::pair<int, std::string_view>{ICEBLOCK, "ICEBLOCK"},
    std::pair<int, std::string_view>{BUTTON, "BUTTON"},
    std::pair<int, std::string_view>{GOAL, "GOAL"},
}};

// Flips each row to (name, value) and sorts the result at compile time; a constexpr std::sort
// needs C++20. Pairs compare by name first, and the names are unique, so the order is purely by
// name: "BACKGROUND" comes first, then "BALL", "BASE", "BUTTON", and "WALL" comes last.
constexpr std::array<std::pair<std::string_view, int>, GOTypeCount> TypeRowsByName() {
    std::array<std::pair<std::string_view, int>, GOTypeCount> rows{};
    for (std::size_t i = 0; i < kTypeRows.size(); ++i) rows[i] = {kTypeRows[i].second, kTypeRows[i].first};
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace vocabulary_detail

// Value -> name, iterated in ascending value like an ordered map. `at` throws
// std::out_of_range for a value that is not a GOType. Every name is a string
// literal, so name.data() is zero-terminated.
class GOTypeNameTable {
public:
    using Rows = std::array<std::pair<int, std::string_view>, GOTypeCount>;
    // Because the values are contiguous, a range test stands in for a lookup: -1 and 23 are
    // rejected, while 0 through 22 are accepted.
    constexpr bool contains(int value) const { return value >= 0 && value < GOTypeCount; }
    // When it is evaluated in a constant expression, an out-of-range value makes compilation fail,
    // because a throw cannot be constant-evaluated. At run time, the same value throws
    // std::out_of_range.
    constexpr std::string_view at(int value) const {
        if (!contains(value)) throw std::out_of_range("GOTypeNames: no such object type");
        // The cast comes after the range check, so the index is never negative here.
        return vocabulary_detail::kTypeRows[static_cast<std::size_t>(value)].second;
    }
    constexpr std::size_t size() const { return vocabulary_detail::kTypeRows.size(); }
    // The rows are stored in value order, so begin and end give ascending values, just as
    // iterating a std::map<int, name> would.
    constexpr Rows::const_iterator begin() const { return vocabulary_detail::kTypeRows.begin(); }
    constexpr Rows::const_iterator end() const { return vocabulary_detail::kTypeRows.end(); }
};

// Name -> value, iterated in ascending name like an ordered map. `at` throws
// std::out_of_range for a name that is not a GOType name (exact spelling).
class GOTypeValueTable {
public:
    using Rows = std::array<std::pair<std::string_view, int>, GOTypeCount>;
    // Binary search over the name-sorted rows. The comparator takes the row first and the plain
    // name second, matching lower_bound's heterogeneous form. lower_bound returns the first row
    // whose name is not less than the key.
    constexpr Rows::const_iterator find(std::string_view name) const {
        const auto found = std::lower_bound(rows.begin(), rows.end(), name,
                                            [](const auto& row, std::string_view key) { return row.first < key; });
        // A missing name still lands on its neighbour, so exact equality decides. For example,
        // find("ENEMY") stops at "ENEMY1", fails the comparison and returns end(). Matching is
        // case-sensitive, so "tree" is not found.
        return found != rows.end() && found->first == name ? found : rows.end();
    }
    constexpr bool contains(std::string_view name) const { return find(name) != rows.end(); }
    // Like GOTypeNames.at, this fails at compile time in a constant expression and throws at run
    // time for an unknown name.
    constexpr int at(std::string_view name) const {
        const auto found = find(name);
        if (found == rows.end()) throw std::out_of_range("GOTypeValues: no such object type name");
        return found->second;
    }
    constexpr std::size_t size() const { return rows.size(); }
    constexpr Rows::const_iterator begin() const { return rows.begin(); }
    constexpr Rows::const_iterator end() const { return rows.end(); }

private:
    // The sorted copy is built once, at compile time, and a static constexpr member is implicitly
    // inline. Lookups therefore never sort at run time.
    static constexpr Rows rows = vocabulary_detail::TypeRowsByName();
};

// A single shared instance of each table. For example, GOTypeNames.at(TREE) gives "TREE" and
// GOTypeValues.at("TREE") gives 9, so the two tables are inverses over the 23 types.
inline constexpr GOTypeNameTable GOTypeNames{};
inline constexpr GOTypeValueTable GOTypeValues{};

// Type names code spells directly (the editor's type choices and the text dump).
inline constexpr const char* BACKGROUND_NAME = "BACKGROUND";
// These spellings must match kTypeRows exactly, or a type chosen through them would not be found
// by GOTypeValues.at. Only types 0 to 14 have a constant here.
inline constexpr const char* SNOWOBSTACLE_NAME = "SNOWOBSTACLE";
inline constexpr const char* PLAYER1_NAME = "PLAYER1";
inline constexpr const char* PLAYER2_NAME = "PLAYER2";
inline constexpr const char* P1BULLET_NAME = "P1BULLET";
inline constexpr const char* P2BULLET_NAME = "P2BULLET";
inline constexpr const char* ENEMY1_NAME = "ENEMY1";
inline constexpr const char* ENEMY2_NAME = "ENEMY2";
inline constexpr const char* WALL_NAME = "WALL";
inline constexpr const char* TREE_NAME = "TREE";
inline constexpr const char* MOUSE_NAME = "MOUSE";
inline constexpr const char* COIN_NAME = "COIN";
inline constexpr const char* BASE_NAME = "BASE";
inline constexpr const char* EBULLET_NAME = "EBULLET";
inline constexpr const char* ENEMY3_NAME = "ENEMY3";

// Texture and animation aliases that code asks for by name; each must be
// listed in the texture list. Seven aliases occur twice in the list, so they
// have two constants each (the second ending in _2).
inline constexpr const char* TEX_BACKGROUND = "background";
// In TextureAliases, the first fifteen aliases follow the type order. For example, type TREE (9)
// picks position 9, which holds "Tree", and type MOUSE (10) picks "MOUSE".
inline constexpr const char* TEX_SNOWOBSTACLE = "snowobstacle";
inline constexpr const char* TEX_RED_PLAYER = "redPlayer";
inline constexpr const char* TEX_GREEN_PLAYER = "greenPlayer";
inline constexpr const char* TEX_LASER = "Laser";
inline constexpr const char* TEX_LASER2 = "Laser2";
inline constexpr const char* TEX_ENEMY = "Enemy";
inline constexpr const char* TEX_ENEMY2 = "Enemy2";
inline constexpr const char* TEX_WALL = "Wall";
inline constexpr const char* TEX_TREE = "Tree";
// This is a texture alias, kept separate from MOUSE_NAME; the two only share a spelling.
inline constexpr const char* TEX_MOUSE = "MOUSE";
inline constexpr const char* TEX_UNIV_COIN = "UnivCoin";
inline constexpr const char* TEX_BASE = "Base";
inline constexpr const char* TEX_LASER3 = "Laser3";
inline constexpr const char* TEX_RANGED_ENEMY = "RangedEnemy";
inline constexpr const char* TEX_START = "Start";
inline constexpr const char* TEX_RESUME = "Resume";
inline constexpr const char* TEX_QUIT = "Quit";
inline constexpr const char* TEX_NO = "No";
inline constexpr const char* TEX_LEVEL1_BG = "Level1BG";
inline constexpr const char* TEX_LEVEL2_BG = "Level2BG";
inline constexpr const char* TEX_BEAR_GRIZZLY = "bear_grizzly";
inline constexpr const char* TEX_BEAR_PANDA = "bear_panda";
inline constexpr const char* TEX_BEAR_POLAR = "bear_polar";
inline constexpr const char* TEX_BEAR_SPACE = "bear_space";
inline constexpr const char* TEX_SNOWBALL = "snowball";
inline constexpr const char* TEX_ROCK = "rock";
inline constexpr const char* TEX_MAZE1 = "maze1";
inline constexpr const char* TEX_ICECUBE = "icecube";
inline constexpr const char* TEX_FINISHING_LINE = "FinishingLine";
inline constexpr const char* TEX_BT = "BT";
inline constexpr const char* TEX_GRID_LOCATION = "GridLocation";
inline constexpr const char* TEX_MINI1 = "Mini1";
inline constexpr const char* TEX_MINI2 = "Mini2";
inline constexpr const char* TEX_MINI3 = "Mini3";
inline constexpr const char* TEX_MINI4 = "Mini4";
inline constexpr const char* TEX_MINI5 = "Mini5";
inline constexpr const char* TEX_MINI6 = "Mini6";
inline constexpr const char* TEX_CHARACTER_SELECTION = "characterSelection";
inline constexpr const char* TEX_LEVELSELECTION = "levelselection";
inline constexpr const char* TEX_SPAWN_INDICATOR = "SpawnIndicator";
inline constexpr const char* TEX_STARTP1 = "startp1";
inline constexpr const char* TEX_ENDP1 = "endp1";
inline constexpr const char* TEX_STARTP2 = "startp2";
inline constexpr const char* TEX_ENDP2 = "endp2";
inline constexpr const char* TEX_FENCE = "fence";
inline constexpr const char* TEX_SIDEFENCE = "sidefence";
inline constexpr const char* TEX_SIDEFENCE_FLIP = "sidefence-flip";
inline constexpr const char* TEX_INVISIBLE = "invisible";
inline constexpr const char* TEX_SCORE_P1 = "ScoreP1";
inline constexpr const char* TEX_SCORE_P2 = "ScoreP2";
inline constexpr const char* TEX_TIMER_COUNT = "TimerCount";
// Positions 52 to 58 of TextureAliases hold these seven duplicates. Their strings equal those of
// TEX_STARTP1 through TEX_INVISIBLE, apart from TEX_SIDEFENCE_FLIP, so two constants can name the
// same texture.
inline constexpr const char* TEX_STARTP1_2 = "startp1";
inline constexpr const char* TEX_ENDP1_2 = "endp1";
inline constexpr const char* TEX_STARTP2_2 = "startp2";
inline constexpr const char* TEX_ENDP2_2 = "endp2";
inline constexpr const char* TEX_FENCE_2 = "fence";
inline constexpr const char* TEX_SIDEFENCE_2 = "sidefence";
inline constexpr const char* TEX_INVISIBLE_2 = "invisible";
inline constexpr const char* TEX_MAZE_RUN_TUTORIAL = "MazeRunTutorial";
inline constexpr const char* TEX_FROGGER_TUTORIAL = "FroggerTutorial";
inline constexpr const char* TEX_MEMORY_HUNT_TUTORIAL = "MemoryHuntTutorial";
inline constexpr const char* TEX_MINION_RUN_TUTORIAL = "MinionRunTutorial";
inline constexpr const char* TEX_FOREST_MAZE_TUTORIAL = "ForestMazeTutorial";
inline constexpr const char* TEX_ARENA_TUTORIAL = "ArenaTutorial";
inline constexpr const char* TEX_KEY = "Key";
inline constexpr const char* TEX_KEY2 = "Key2";
inline constexpr const char* TEX_BALL_RING_EMPTY = "ball_ring_empty";
// Aliases are matched as whole strings, so parentheses and, further down, spaces such as "ice
// block" are part of the name. "ice block" and TEX_ICECUBE ("icecube") are different aliases.
inline constexpr const char* TEX_BOXING_RING_BIG = "boxing_ring(big)";
inline constexpr const char* TEX_PUCK_1 = "puck_1";
inline constexpr const char* TEX_OVERALL_SCORE = "OverallScore";
inline constexpr const char* TEX_MESSAGE_BOXCROWN2 = "MessageBoxcrown2";
inline constexpr const char* TEX_GREYSCALE = "greyscale";
inline constexpr const char* TEX_FRAME_SET = "frame_set";
inline constexpr const char* TEX_MINION_RUSH_3 = "minion_rush_3";
inline constexpr const char* TEX_NUMBER0 = "number0";
inline constexpr const char* TEX_NUMBER1 = "number1";
inline constexpr const char* TEX_NUMBER2 = "number2";
inline constexpr const char* TEX_NUMBER3 = "number3";
inline constexpr const char* TEX_FENCEGOAL = "fencegoal";
inline constexpr const char* TEX_FROGGER = "frogger";
inline constexpr const char* TEX_ICE_BLOCK = "ice block";
inline constexpr const char* TEX_GRASSPATCH2 = "grasspatch2";
inline constexpr const char* TEX_BALL_BORDERS = "ball_borders";
inline constexpr const char* TEX_BALL_GRASS = "ball_grass";
inline constexpr const char* TEX_BALL = "ball";
inline constexpr const char* TEX_WHITE_SPACE = "white_space";
inline constexpr const char* TEX_GRASS_2 = "grass_2";
inline constexpr const char* TEX_SNOW_DODGE = "snow dodge";
inline constexpr const char* TEX_BOUNCY_FIELD = "bouncy field";
inline constexpr const char* TEX_SNOW_RACE = "snow race";
inline constexpr const char* TEX_GARDEN_RACE = "garden race";
inline constexpr const char* TEX_SERCET_GARDEN = "sercet garden";
inline constexpr const char* TEX_KINGS_CROWN = "kings crown";
inline constexpr const char* TEX_POLE = "pole";
inline constexpr const char* TEX_CHECK_POINT_FLAG = "check_point_flag";
inline constexpr const char* TEX_LEVEL_NAME = "level_name";
inline constexpr const char* TEX_CREDITS = "Credits";
inline constexpr const char* TEX_COLON = "colon";
// This is position 99, the last of exactly 100 entries. An alias added here must also be added to
// TextureAliases, with the array size raised to match, or any positions left over hold null
// pointers.
inline constexpr const char* TEX_MAZE_BG2 = "maze_bg2";

// The aliases above in declaration order; the text object dump picks the
// alias whose position equals an object's type.
inline constexpr std::array<const char*, 100> TextureAliases{
    TEX_BACKGROUND, TEX_SNOWOBSTACLE, TEX_RED_PLAYER, TEX_GREEN_PLAYER,
    TEX_LASER, TEX_LASER2, TEX_ENEMY, TEX_ENEMY2,
    TEX_WALL, TEX_TREE, TEX_MOUSE, TEX_UNIV_COIN,
    TEX_BASE, TEX_LASER3, TEX_RANGED_ENEMY, TEX_START,
    TEX_RESUME, TEX_QUIT, TEX_NO, TEX_LEVEL1_BG,
    TEX_LEVEL2_BG, TEX_BEAR_GRIZZLY, TEX_BEAR_PANDA, TEX_BEAR_POLAR,
    TEX_BEAR_SPACE, TEX_SNOWBALL, TEX_ROCK, TEX_MAZE1,
    TEX_ICECUBE, TEX_FINISHING_LINE, TEX_BT, TEX_GRID_LOCATION,
    TEX_MINI1, TEX_MINI2, TEX_MINI3, TEX_MINI4,
    TEX_MINI5, TEX_MINI6, TEX_CHARACTER_SELECTION, TEX_LEVELSELECTION,
    TEX_SPAWN_INDICATOR, TEX_STARTP1, TEX_ENDP1, TEX_STARTP2,
    TEX_ENDP2, TEX_FENCE, TEX_SIDEFENCE, TEX_SIDEFENCE_FLIP,
    TEX_INVISIBLE, TEX_SCORE_P1, TEX_SCORE_P2, TEX_TIMER_COUNT,
    TEX_STARTP1_2, TEX_ENDP1_2, TEX_STARTP2_2, TEX_ENDP2_2,
    TEX_FENCE_2, TEX_SIDEFENCE_2, TEX_INVISIBLE_2, TEX_MAZE_RUN_TUTORIAL,
    TEX_FROGGER_TUTORIAL, TEX_MEMORY_HUNT_TUTORIAL, TEX_MINION_RUN_TUTORIAL, TEX_FOREST_MAZE_TUTORIAL,
    TEX_ARENA_TUTORIAL, TEX_KEY, TEX_KEY2, TEX_BALL_RING_EMPTY,
    TEX_BOXING_RING_BIG, TEX_PUCK_1, TEX_OVERALL_SCORE, TEX_MESSAGE_BOXCROWN2,
    TEX_GREYSCALE, TEX_FRAME_SET, TEX_MINION_RUSH_3, TEX_NUMBER0,
    TEX_NUMBER1, TEX_NUMBER2, TEX_NUMBER3, TEX_FENCEGOAL,
    TEX_FROGGER, TEX_ICE_BLOCK, TEX_GRASSPATCH2, TEX_BALL_BORDERS,
    TEX_BALL_GRASS, TEX_BALL, TEX_WHITE_SPACE, TEX_GRASS_2,
    TEX_SNOW_DODGE, TEX_BOUNCY_FIELD, TEX_SNOW_RACE, TEX_GARDEN_RACE,
    TEX_SERCET_GARDEN, TEX_KINGS_CROWN, TEX_POLE, TEX_CHECK_POINT_FLAG,
    TEX_LEVEL_NAME, TEX_CREDITS, TEX_COLON, TEX_MAZE_BG2};

// Bear skins. A player's skin starts as the pink bear.
inline constexpr const char* PINK_BEAR = "pinkBear";
inline constexpr const char* GREEN_BEAR = "greenBear";
inline constexpr const char* PURPLE_BEAR = "purpleBear";
inline constexpr const char* YELLOW_BEAR = "yellowBear";
// Index 0 is PINK_BEAR, the skin every player starts with; the order of the other three skins is
// fixed by this array.
inline constexpr std::array<const char*, 4> BearSkins{PINK_BEAR, GREEN_BEAR, PURPLE_BEAR, YELLOW_BEAR};

}  // namespace TovaskEngine
