/*
 * Turns the text of a controls file into a key table for both bears and binds it. ReadControls
 * parses the lines into assignments, dropping lines it cannot use and keeping only the last line
 * for each action. It writes them over the defaults, then refuses the latest line whose key
 * another action holds, again and again until no clash remains. Each refusal and bad line becomes
 * a message, and the messages are sorted by line number at the end. LoadPlayerControls reads the
 * file, prints those messages and binds the table. It binds the defaults instead when the path is
 * empty or the file cannot be read.
 */
#include "game/gameplay/ControlsFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/FileProblem.h"
#include "platform/KeyNames.h"

namespace TovaskEngine {

namespace {

struct ActionName {
    std::string_view name;
    int PlayerKeys::*key;
};
// Maps each action word after the dot to the PlayerKeys member it rebinds; action1 to action3 are
// the horizontal, vertical and diagonal actions.
constexpr ActionName kActions[] = {
    {"up", &PlayerKeys::up},           {"down", &PlayerKeys::down},
    {"left", &PlayerKeys::left},       {"right", &PlayerKeys::right},
    {"ready", &PlayerKeys::ready},     {"action1", &PlayerKeys::horizontalAction},
    {"action2", &PlayerKeys::verticalAction}, {"action3", &PlayerKeys::diagonalAction},
};
// Looked up with Index(player) both when parsing and when printing labels.
constexpr std::string_view kPlayerNames[] = {"p1", "p2"};

// Keys the game answers itself in every level: pause, the development and
// editor keys, the tutorial skip. A bear bound to one would pause or end the
// round as it walks.
constexpr int kReservedKeys[] = {VK_ESCAPE, VK_HOME, VK_END, KeyOf('R'), VK_F1, VK_F2, VK_F3,  VK_F4,
                                 VK_F5,     VK_F6,   VK_F7,  VK_F8,      VK_F9, VK_F10, VK_F11, VK_F12};

// One accepted line: its player, its action, the parsed key, and the key text and line number kept
// for any later message about it.
struct Assignment {
    Player player;
    const ActionName* action;
    int key;
    std::string keyText;
    int line;
};

// Strips spaces, tabs and carriage returns from both ends, so CRLF files parse; all-blank text
// gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::string ActionLabel(Player player, const ActionName& action) {
    return std::string(kPlayerNames[Index(player)]) + "." + std::string(action.name);
}

// The tail of a message, naming by its platform name the default key the action keeps.
std::string KeepsDefault(Player player, const ActionName& action) {
    return "; " + ActionLabel(player, action) + " keeps " +
           platform::NameOfVirtualKey(DefaultPlayerKeys()[Index(player)].*action.key);
}

// The action other than (`player`, `action`) that `key` is bound to in
// `keys`, as "p2.up"; empty when none.
std::string OtherHolderOf(const PlayerKeyTable& keys, int key, Player player, const ActionName* action) {
    // Returns the first clash in player, then action, order; (player, action) itself is skipped by
    // pointer identity, which holds because action always points into kActions.
    for (Player p : kBothPlayers)
        for (const ActionName& a : kActions)
            if ((p != player || &a != action) && keys[Index(p)].*a.key == key) return ActionLabel(p, a);
    return {};
}

}  // namespace

ControlsReading ReadControls(const std::string& text, const std::string& fileName) {
    ControlsReading result;
    std::vector<std::pair<int, std::string>> problems;
    // Each message carries its line number, so messages from both passes can be merged back into
    // file order.
    const auto problem = [&](int line, const std::string& what) {
        problems.emplace_back(line, fileName + " line " + std::to_string(line) + ": " + what);
    };

    std::vector<Assignment> assignments;
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        // Everything from '#' on is cut before trimming, so a comment-only line is skipped as
        // empty.
        const std::string line = Trim(std::string_view(raw).substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            problem(number, "\"" + line + "\" is not <player>.<action> = <key>; the line is ignored");
            continue;
        }
        const std::string name = Trim(std::string_view(line).substr(0, equals));
        const std::string keyText = Trim(std::string_view(line).substr(equals + 1));
        const auto dot = name.find('.');
        // Without a dot the whole name is the player part and the action text is empty, which
        // matches no action.
        const std::string playerText = name.substr(0, dot);
        const std::string actionText = dot == std::string::npos ? std::string() : name.substr(dot + 1);
        std::optional<Player> named;
        for (Player p : kBothPlayers)
            if (playerText == kPlayerNames[Index(p)]) named = p;
        const ActionName* action = nullptr;
        for (const ActionName& a : kActions)
            if (actionText == a.name) action = &a;
        if (!named || !action) {
            problem(number, "unknown action \"" + name +
                                "\" (players p1, p2; actions up, down, left, right, ready, action1, action2, "
                                "action3); the line is ignored");
            continue;
        }
        const Player player = *named;
        // A result of 0 is taken to mean the key name is unknown.
        const int key = platform::VirtualKeyFromName(keyText);
        if (key == 0) {
            problem(number, "unknown key \"" + keyText + "\"" + KeepsDefault(player, *action));
            continue;
        }
        // Reserved keys are refused before any clash with other actions is considered.
        if (std::find(std::begin(kReservedKeys), std::end(kReservedKeys), key) != std::end(kReservedKeys)) {
            problem(number, "\"" + keyText + "\" is kept for the game itself" + KeepsDefault(player, *action));
            continue;
        }
        // A later line for the same action replaces an earlier one.
        std::erase_if(assignments, [&](const Assignment& a) { return a.player == player && a.action == action; });
        assignments.push_back({player, action, key, keyText, number});
    }

    // All surviving lines are applied first, so clashes are judged against the complete table,
    // defaults included.
    for (const Assignment& a : assignments) result.keys[Index(a.player)].*a.action->key = a.key;
    // A key on two actions: the later line gives way, back to its default,
    // which may in turn clash with another line; so look again until calm.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto a = assignments.rbegin(); a != assignments.rend(); ++a) {
            const std::string holder = OtherHolderOf(result.keys, a->key, a->player, a->action);
            if (holder.empty()) continue;
            problem(a->line, ActionLabel(a->player, *a->action) + " = " + a->keyText + " is refused: that key is " +
                                 holder + " already" + KeepsDefault(a->player, *a->action));
            // The restored default can clash in turn, so the scan starts over from the newest line
            // after each refusal.
            result.keys[Index(a->player)].*a->action->key = DefaultPlayerKeys()[Index(a->player)].*a->action->key;
            // std::next(a).base() is the forward iterator to the same element; erasing invalidates
            // the reverse iterator, hence the break right after.
            assignments.erase(std::next(a).base());
            changed = true;
            break;
        }
    }

    // Stable, so two messages about one line keep the order they were found in.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& p : problems) result.problems.push_back(std::move(p.second));
    return result;
}

void LoadPlayerControls(const std::string& path) {
    // An empty path means there is no controls file, so the defaults are bound silently.
    if (path.empty()) {
        BindPlayerKeys(DefaultPlayerKeys());
        return;
    }
    const std::string why = platform::DescribeUnreadableFile(path);
    // Opened as binary so the parser sees the bytes unchanged; Trim removes the carriage returns.
    std::ifstream file(path, std::ios::binary);
    if (!why.empty() || !file) {
        // A file that does not exist is skipped silently; any other failure is reported before
        // falling back.
        if (why != "not found")
            std::printf("%s: cannot be read (%s); the default keys are used\n", path.c_str(),
                        why.empty() ? "cannot be opened" : why.c_str());
        BindPlayerKeys(DefaultPlayerKeys());
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const ControlsReading reading = ReadControls(text.str(), path);
    for (const std::string& line : reading.problems) std::printf("%s\n", line.c_str());
    // Binding goes ahead even when problems were reported, since every refused line has left its
    // action on the default.
    BindPlayerKeys(reading.keys);
}

}  // namespace TovaskEngine
