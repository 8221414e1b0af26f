// Reader of the menu description: which screens exist, in which order, and
// which buttons each one holds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace TovaskEngine {

// Every screen and button becomes a drawn game object, and a screen shows
// all of its buttons at once: a file listing thousands would stall the game
// drawing them. Real menus use a handful.
inline constexpr std::size_t kMaxMenuScreens = 64;
inline constexpr std::size_t kMaxScreenButtons = 64;

struct MenuScreenEntry {
    std::string name;
    std::vector<std::string> buttons;  // in file order
};

// Reads the file line by line. Only lines containing "Screen" or "Button"
// count. "Button : NAME" adds a pending button; "Screen : NAME : FLAG" closes
// a screen with every button pending since the previous screen line, unless
// NAME repeats the previous screen's name (then the line is ignored and the
// buttons stay pending). Buttons after the last screen are dropped, and so
// are screens and buttons past the limits above. Each
// line that is ignored, dropped buttons, a UTF-16 file and a file without
// screens are reported on the console; a missing file yields no screens and
// one console line. Each problem is told once per run: reading the same
// text again is silent, and `firstRead` (when given) says whether this read
// was the one that told them.
std::vector<MenuScreenEntry> ReadMenuFile(const std::string& path, bool* firstRead = nullptr);

// The same rules applied to text already in memory; `source` names it in
// the console lines.
std::vector<MenuScreenEntry> ParseMenuText(const std::string& text, const std::string& source = "menu text");

}  // namespace TovaskEngine
