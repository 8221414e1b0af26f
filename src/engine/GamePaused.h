// The game's global pause flag: while set, behaviours are not updated, bodies
// do not move and sounds stay paused. Game logic owns it.
#pragma once

namespace TovaskEngine {
bool& GamePaused();
}
