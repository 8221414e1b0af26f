// Sound list reader. A line is a comment when it starts with "//"; any other
// line must be, as a whole and in any letter case, an alias of letters and
// digits, one or more dashes and a file name that starts and ends with a
// letter or digit. The alias ends at the first dash, so a second dash belongs
// to the file name. Its kind is its first two characters, compared exactly:
// "bgmusic" has the right shape but is neither music nor effect.
#include "sound/SoundList.h"

#include <cstdio>
#include <fstream>
#include <regex>

namespace TovaskEngine {

namespace {

const std::regex& EntryPattern() {
    static const std::regex pattern("([A-Z0-9]+-+[A-Z0-9]+.+[A-Z0-9])", std::regex::icase);
    return pattern;
}

}  // namespace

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
        if (!std::regex_match(line, EntryPattern())) {
            std::fprintf(stderr, "SOUND : I beg you to enter a correct filename with file extension for \"%s\"\n",
                         line.c_str());
            continue;
        }
        std::string kind = line.substr(0, 2);
        if (kind != "BG" && kind != "FX") {
            std::fprintf(stderr, "SOUND : I beg you to indicate the type of sound(BG/FX) in alias in \"%s\" for \"%s\"\n",
                         kind.c_str(), line.c_str());
            continue;
        }
        std::size_t dash = line.find('-');
        SoundListEntry entry{line.substr(0, dash), line.substr(dash + 1)};
        (kind == "BG" ? list.music : list.effects).push_back(std::move(entry));
        std::printf("SOUND: \"%s\"is loaded successfully! \n", line.c_str());
    }
    return list;
}

}  // namespace TovaskEngine
