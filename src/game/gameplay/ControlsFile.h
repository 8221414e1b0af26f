// The player's controls file: lines "<player>.<action> = <key>" (for example
// "p1.right = L") that move the bears' actions to other keys. Players are p1
// and p2; actions up, down, left, right, ready, action1, action2, action3;
// keys are named the way SDL names them; "#" starts a comment. Actions the
// file does not name keep their default keys.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/PlayerControls.h"

namespace TovaskEngine {

struct ControlsReading {
    PlayerKeyTable keys = DefaultPlayerKeys();
    // One console line per refused line, naming the file and the line.
    std::vector<std::string> problems;
};

// Reads the text of a controls file called `fileName` (for the lines it
// reports). A bad line keeps the action's default key; a line that would
// put a key on a second action is refused, so no key ever does two things.
ControlsReading ReadControls(const std::string& text, const std::string& fileName);

// Reads the controls file at `path`, prints its problems and binds the keys.
// A missing file, or an empty path, binds the defaults without a word.
void LoadPlayerControls(const std::string& path);

}  // namespace TovaskEngine
