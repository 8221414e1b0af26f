// What each minigame's rules need from its level file, in one table. A file
// without them would give a round that can never end (no crown to hold, no
// ball to score with) or no tutorial panel and score digits, so the level
// checks the table right after reading its file and refuses to play.
#pragma once

#include <vector>

#include "game/flow/LevelIds.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

class GameObject;

struct RequiredObject {
    int level;          // the minigame's level id
    int type;           // the GOType the object must have, or kAnyType
    const char* name;   // the NAME it must have, or null for any
    const char* what;   // how the console line calls it
};

inline constexpr int kAnyType = -1;

inline constexpr RequiredObject kRequiredObjects[] = {
    {LEVEL_MINI2, JEWEL, nullptr, "the crown (an alive JEWEL object)"},
    {LEVEL_BALL, BALL, nullptr, "the ball (an alive BALL object)"},
    {LEVEL_MINI1, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_MINI2, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_MINI3, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_MAZE, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_BALL, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_MINI8, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    // The arenas' snowmen walk to the igloos.
    {LEVEL_GAME1, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_GAME1, BASE, "BaseP1", "player 1's igloo (an alive BASE object named \"BaseP1\")"},
    {LEVEL_GAME1, BASE, "BaseP2", "player 2's igloo (an alive BASE object named \"BaseP2\")"},
    {LEVEL_GAME2, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_GAME2, BASE, "BaseP1", "player 1's igloo (an alive BASE object named \"BaseP1\")"},
    {LEVEL_GAME2, BASE, "BaseP2", "player 2's igloo (an alive BASE object named \"BaseP2\")"},
    {LEVEL_GAME3, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_GAME3, BASE, "BaseP1", "player 1's igloo (an alive BASE object named \"BaseP1\")"},
    {LEVEL_GAME3, BASE, "BaseP2", "player 2's igloo (an alive BASE object named \"BaseP2\")"},
    {LEVEL_MINI4, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_MINI5, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_MINI6, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
    {LEVEL_PUSH_ICE, ICEBLOCK, "IceBlockP1", "player 1's ice block (an alive ICEBLOCK object named \"IceBlockP1\")"},
    {LEVEL_PUSH_ICE, ICEBLOCK, "IceBlockP2", "player 2's ice block (an alive ICEBLOCK object named \"IceBlockP2\")"},
    {LEVEL_PUSH_ICE, kAnyType, "IceMarkP1", "player 1's mark (an alive object named \"IceMarkP1\")"},
    {LEVEL_PUSH_ICE, kAnyType, "IceMarkP2", "player 2's mark (an alive object named \"IceMarkP2\")"},
    {LEVEL_PUSH_ICE, kAnyType, "Tutorial", "the tutorial panel (an alive object named \"Tutorial\")"},
};

// The first requirement of `level` that no alive object of `objects` meets;
// null when the file holds everything the level's rules need.
const RequiredObject* FindMissingObject(int level, const std::vector<GameObject*>& objects);

}  // namespace TovaskEngine
