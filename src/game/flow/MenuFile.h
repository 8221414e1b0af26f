// Reader of the menu description: which screens exist, in which order, and
// which buttons each one holds.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

struct MenuScreenEntry {
    std::string name;
    std::vector<std::string> buttons;  // in file order
};

// Reads the file line by line. Only lines containing "Screen" or "Button"
// count. "Button : NAME" adds a pending button; "Screen : NAME : FLAG" closes
// a screen with every button pending since the previous screen line, unless
// NAME repeats the previous screen's name (then the line is ignored and the
// buttons stay pending). Buttons after the last screen are dropped. Each
// line that is ignored, dropped buttons, a UTF-16 file and a file without
// screens are reported on the console; a missing file yields no screens and
// one console line.
std::vector<MenuScreenEntry> ReadMenuFile(const std::string& path);

// The same rules applied to text already in memory; `source` names it in
// the console lines.
std::vector<MenuScreenEntry> ParseMenuText(const std::string& text, const std::string& source = "menu text");

}  // namespace TovaskEngine
