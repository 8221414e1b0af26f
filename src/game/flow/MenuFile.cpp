// Reading the menu description. Every line that is skipped or cannot be used
// is reported, since a menu that silently lost a screen shifts every screen
// after it and the game then shows the wrong page.
#include "game/flow/MenuFile.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/FileProblem.h"

namespace TovaskEngine {

namespace {

// A line as it may be shown on the console: control characters become '?'
// and a very long line is cut.
std::string Shown(std::string_view line) {
    constexpr std::size_t kShown = 60;
    std::string shown;
    for (char c : line.substr(0, kShown)) shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    if (line.size() > kShown) shown += "...";
    return shown;
}

// UTF-16 text (with or without its byte-order mark) holds a zero byte in
// every ASCII character; the reader works on bytes and would find nothing.
bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.find('\0') != std::string_view::npos;
}

}  // namespace

std::vector<MenuScreenEntry> ParseMenuText(const std::string& text, const std::string& source) {
    std::vector<MenuScreenEntry> screens;
    if (LooksLikeUtf16(text)) {
        std::printf("%s: the file is UTF-16 or holds zero bytes; save it as plain text (UTF-8). "
                    "The menu has no screens\n", source.c_str());
        std::fflush(stdout);
        return screens;
    }
    std::vector<std::string> pending;
    std::string previousScreen;
    bool haveScreen = false;

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // UTF-8 byte-order mark
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("Screen") == std::string::npos && line.find("Button") == std::string::npos) continue;

        if (line.find("Button :") != std::string::npos) {
            const size_t colon = line.find(": ");
            if (colon == std::string::npos) {
                std::printf("%s line %d: \"%s\" has no name after \"Button :\"; ignored\n", source.c_str(),
                            lineNumber, Shown(line).c_str());
                continue;
            }
            pending.push_back(line.substr(colon + 2));
            continue;
        }
        if (line.find("Screen :") != std::string::npos) {
            // The name sits between "first colon + 2" and "last colon - 1".
            const size_t first = line.find(':');
            const size_t last = line.rfind(':');
            if (first == last || last < first + 3) {
                std::printf("%s line %d: \"%s\" is not of the form \"Screen : NAME : NUMBER\"; ignored\n",
                            source.c_str(), lineNumber, Shown(line).c_str());
                continue;
            }
            const std::string name = line.substr(first + 2, last - 1 - (first + 2));
            if (haveScreen && name == previousScreen) {
                std::printf("%s line %d: screen \"%s\" repeats the screen line before it; ignored, its buttons "
                            "go to the next screen\n", source.c_str(), lineNumber, Shown(name).c_str());
                continue;
            }
            if (screens.size() == kMaxMenuScreens) {
                std::printf("%s line %d: screen \"%s\" is past the %zu screens a menu may have; ignored\n",
                            source.c_str(), lineNumber, Shown(name).c_str(), kMaxMenuScreens);
                pending.clear();
                continue;
            }
            if (pending.size() > kMaxScreenButtons) {
                std::printf("%s line %d: screen \"%s\" lists %zu buttons; only the first %zu (the most a screen "
                            "may have) are used\n", source.c_str(), lineNumber, Shown(name).c_str(), pending.size(),
                            kMaxScreenButtons);
                pending.resize(kMaxScreenButtons);
            }
            screens.push_back({name, pending});
            pending.clear();
            previousScreen = name;
            haveScreen = true;
            continue;
        }
        std::printf("%s line %d: \"%s\" names neither \"Screen :\" nor \"Button :\"; ignored\n", source.c_str(),
                    lineNumber, Shown(line).c_str());
    }
    if (!pending.empty())
        std::printf("%s: %zu button(s) after the last screen line belong to no screen; dropped\n", source.c_str(),
                    pending.size());
    if (screens.empty()) std::printf("%s: no screen lines found; the menu has no screens\n", source.c_str());
    std::fflush(stdout);
    return screens;
}

std::vector<MenuScreenEntry> ReadMenuFile(const std::string& path, bool* firstRead) {
    // Every level builds its menu from this file. Its problems are told the
    // first time it is read; a later read of the same text is silent.
    static std::map<std::string, std::pair<std::string, std::vector<MenuScreenEntry>>> readBefore;
    static std::set<std::string> unopenedBefore;
    if (firstRead) *firstRead = false;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (unopenedBefore.insert(path).second) {
            const std::string reason = platform::DescribeUnreadableFile(path);
            std::printf("%s: menu file cannot be opened (%s); the menus have no screens\n", path.c_str(),
                        reason.empty() ? "unreadable" : reason.c_str());
            if (firstRead) *firstRead = true;
        }
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    unopenedBefore.erase(path);
    const auto found = readBefore.find(path);
    if (found != readBefore.end() && found->second.first == text.str()) return found->second.second;
    if (firstRead) *firstRead = true;
    auto& entry = readBefore[path];
    entry = {text.str(), ParseMenuText(text.str(), path)};
    return entry.second;
}

}  // namespace TovaskEngine
