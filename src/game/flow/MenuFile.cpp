#include "game/flow/MenuFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace TovaskEngine {

std::vector<MenuScreenEntry> ParseMenuText(const std::string& text) {
    std::vector<MenuScreenEntry> screens;
    std::vector<std::string> pending;
    std::string previousScreen;
    bool haveScreen = false;

    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("Screen") == std::string::npos && line.find("Button") == std::string::npos) continue;

        if (line.find("Button :") != std::string::npos) {
            const size_t colon = line.find(": ");
            if (colon != std::string::npos) pending.push_back(line.substr(colon + 2));
            continue;
        }
        if (line.find("Screen :") != std::string::npos) {
            // The name sits between "first colon + 2" and "last colon - 1".
            const size_t first = line.find(':');
            const size_t last = line.rfind(':');
            if (first == last || last < first + 3) continue;
            const std::string name = line.substr(first + 2, last - 1 - (first + 2));
            if (haveScreen && name == previousScreen) continue;
            screens.push_back({name, pending});
            pending.clear();
            previousScreen = name;
            haveScreen = true;
        }
    }
    return screens;
}

std::vector<MenuScreenEntry> ReadMenuFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::printf("%s: menu file cannot be opened; the menu has no screens\n", path.c_str());
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseMenuText(text.str());
}

}  // namespace TovaskEngine
