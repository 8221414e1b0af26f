// Key caps: the pictures of keyboard keys that tell the players which keys
// are theirs. Every key a player can be given has a cell in two sheets drawn
// by tools/make_textures.py in the order of this table: "keyCaps" (one cap
// per cell, for the tutorial pages) and "keyIcons" (two cells per key, up and
// pressed, for character selection).
#pragma once

namespace TovaskEngine {

inline constexpr const char* kKeyCapSheet = "keyCaps";
inline constexpr const char* kKeyIconSheet = "keyIcons";

// Geometry of a "keyCaps" cell, in its pixels (tools/scenes.py reads these
// three lines): the cap is drawn centred in the cell, kKeyCapHeight pixels
// high (without its drop shadow), as wide as its label needs. The height is
// that of the caps the tutorial pages drew themselves, so the page and its
// caps are sampled alike on screen. The cell is only as high as the cap and
// its shadow: in a cluster the cap below starts just under it, and a cell
// reaching over that cap would cut its top edge (sprites of one depth hide
// what later ones draw under their faint filtered edges).
inline constexpr float kKeyCapCellWidth = 96.0f;
inline constexpr float kKeyCapCellHeight = 40.0f;
inline constexpr float kKeyCapHeight = 30.0f;

// The cell of `virtualKey` in the sheets (its row in the table); a key
// without a cap of its own gets the last cell, a cap showing "?".
int KeyCapCell(int virtualKey);

// Cells each sheet needs: one cap (two icons) per row of the table.
int KeyCapCount();

// How wide the cap of `virtualKey` is, in cap heights (1 for a single
// letter; a longer label makes a wider cap).
float KeyCapWidth(int virtualKey);

// The text on the cap of `virtualKey` (UTF-8), "?" for a key without a cap.
const char* KeyCapLabel(int virtualKey);

}  // namespace TovaskEngine
