// Key caps: the pictures of keyboard keys that tell the players which keys
// are theirs. Every key a player can be given has a cell in two sheets drawn
// by tools/make_textures.py in the order of this table: "keyCaps" (one cap
// per cell, for the tutorial pages) and "keyIcons" (two cells per key, up and
// pressed, for character selection).
#pragma once

namespace TovaskEngine {

inline constexpr const char* kKeyCapSheet = "keyCaps";
inline constexpr const char* kKeyIconSheet = "keyIcons";

// Geometry of a "keyCaps" cell, in its pixels: the cap is drawn centred in
// the cell, kKeyCapHeight pixels high (without its drop shadow), as wide as
// its label needs.
inline constexpr float kKeyCapCellWidth = 160.0f;
inline constexpr float kKeyCapCellHeight = 96.0f;
inline constexpr float kKeyCapHeight = 56.0f;

// The cell of `virtualKey` in the sheets (its row in the table); a key
// without a cap of its own gets the last cell, a cap showing "?".
int KeyCapCell(int virtualKey);

// Cells each sheet needs: one cap (two icons) per row of the table.
int KeyCapCount();

// The text on the cap of `virtualKey` (UTF-8), "?" for a key without a cap.
const char* KeyCapLabel(int virtualKey);

}  // namespace TovaskEngine
