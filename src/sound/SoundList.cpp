// Sound list reader. A line is a comment when it starts with "//"; any other
// line must be, as a whole and in any letter case, an alias of letters,
// digits and underscores, one or more dashes and a file name that starts and
// ends with a letter or digit. The alias ends at the first dash, so a second dash belongs
// to the file name. Its kind is its first two characters, compared exactly:
// "bgmusic" has the right shape but is neither music nor effect.
#include "sound/SoundList.h"

#include <cstdio>
#include <fstream>

#include "engine/EchoText.h"

namespace TovaskEngine {

namespace {

bool IsAliasCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The game's own effects include one with an underscore ("FXExplo_Electric1").
bool IsAliasNameCharacter(char c) { return IsAliasCharacter(c) || c == '_'; }

}  // namespace

// The shape "([A-Z0-9_]+-+[A-Z0-9]+.+[A-Z0-9])", matched as a whole and
// ignoring case, in one pass: a regular-expression engine that backtracks
// recurses once per character and overflows the stack on a long line.
// The alias cannot hold a dash, so it runs to the first dash; the dashes run
// to the first character that is not one; what follows must start and end
// with a letter or digit, be at least three characters long and hold no line
// break (".", which covers the middle, matches anything else).
bool MatchesSoundEntryShape(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsAliasNameCharacter(line[i])) ++i;
    if (i == 0 || i == line.size() || line[i] != '-') return false;
    while (i < line.size() && line[i] == '-') ++i;
    const std::string_view file = line.substr(i);
    if (file.size() < 3 || !IsAliasCharacter(file.front()) || !IsAliasCharacter(file.back())) return false;
    return file.find_first_of("\r\n") == std::string_view::npos;
}

SoundList ReadSoundList(const std::string& path) {
    SoundList list;
    std::ifstream file(path);
    if (!file) {
        std::printf("SOUND: cannot open the sound list \"%s\"; no sounds are loaded.\n", path.c_str());
        return list;
    }
    std::string line;
    while (std::getline(file, line)) {
        // Lists written on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, 2, "//") == 0) continue;
        if (!MatchesSoundEntryShape(line)) {
            std::fprintf(stderr, "SOUND : I beg you to enter a correct filename with file extension for \"%s\"\n",
                         EchoText(line).c_str());
            continue;
        }
        std::string kind = line.substr(0, 2);
        if (kind != "BG" && kind != "FX") {
            std::fprintf(stderr, "SOUND : I beg you to indicate the type of sound(BG/FX) in alias in \"%s\" for \"%s\"\n",
                         kind.c_str(), EchoText(line).c_str());
            continue;
        }
        std::size_t dash = line.find('-');
        SoundListEntry entry{line.substr(0, dash), line.substr(dash + 1)};
        // The success line comes from the sound system, once the file has loaded.
        (kind == "BG" ? list.music : list.effects).push_back(std::move(entry));
    }
    if (file.bad())
        std::printf("SOUND: reading the sound list \"%s\" failed part way; the sounds after that are not loaded.\n",
                    path.c_str());
    else if (list.music.empty() && list.effects.empty())
        std::printf("SOUND: the sound list \"%s\" names no usable sound; no sounds are loaded.\n", path.c_str());
    return list;
}

}  // namespace TovaskEngine
