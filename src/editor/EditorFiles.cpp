// The editor's level file operations on top of the factory's level reader and
// writer, with the rules for names typed or chosen in the file dialogs.
#include "editor/EditorFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "editor/EchoLine.h"
#include "graphics/XmlFileList.h"
#include "objects/GameObjectFactory.h"
#include "platform/DataFolders.h"

namespace TovaskEngine {

namespace {

constexpr std::string_view kLevelExtension = ".xml";

// Why `name` cannot name a file directly inside the level folder, or empty
// when it can. Backslashes are refused too: a level folder copied to Windows
// must not gain folders, and on Linux they are never meant as part of a name.
std::string NameProblem(const std::string& name) {
    std::string_view stem(name);
    if (stem.size() >= kLevelExtension.size() && stem.substr(stem.size() - kLevelExtension.size()) == kLevelExtension)
        stem.remove_suffix(kLevelExtension.size());
    if (stem.find_first_not_of(" \t") == std::string_view::npos) return "the name is empty";
    if (name.find_first_of("/\\") != std::string::npos) return "a name may not hold \"/\" or \"\\\"";
    if (name.find("..") != std::string::npos) return "a name may not hold \"..\"";
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "a name may not hold control characters";
    return {};
}

// Checks `name` and the factory; prints the refusal line when either fails.
bool Refused(const char* action, const std::string& name) {
    const std::string problem = NameProblem(name);
    if (!problem.empty()) {
        std::printf("%s \"%s\" refused: %s; nothing written\n", action, EchoLine(name).c_str(), problem.c_str());
        return true;
    }
    if (!GameObjectFactory::Instance()) {
        std::printf("%s \"%s\": there is no object factory\n", action, EchoLine(name).c_str());
        return true;
    }
    return false;
}

// Whether a save of `path` would replace a level the game can already read:
// the file itself (whatever kind of entry holds the name) or the user's copy
// of it, which the game reads in its place.
bool LevelExists(const std::string& path) {
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) return true;
    return DataPathForReading(path) != path;
}

bool Save(const char* action, const std::string& name, const std::string& folder) {
    if (!GameObjectFactory::Instance()->SaveLevel(name, folder)) return false;  // the file layer said why
    // After a complete write the file the game will read is the one written:
    // the user's copy when the save went there.
    const std::string path = GameObjectFactory::LevelFilePath(name, folder);
    std::printf("%s: level saved to %s\n", action, DataPathForReading(path).c_str());
    return true;
}

}  // namespace

bool SaveLevelAsNew(const std::string& typedName, const std::string& folder) {
    constexpr const char* kAction = "Save Level XML";
    if (Refused(kAction, typedName)) return false;
    const std::string path = GameObjectFactory::LevelFilePath(typedName, folder);
    if (LevelExists(path)) {
        std::printf("%s: %s already exists; nothing written. To replace it, use \"Save GamePlay As..\" "
                    "(\"Saving existing XML\")\n", kAction, path.c_str());
        return false;
    }
    return Save(kAction, typedName, folder);
}

bool SaveLevelOver(const std::string& chosenFile, const std::string& folder) {
    constexpr const char* kAction = "Saving existing XML";
    if (Refused(kAction, chosenFile)) return false;
    return Save(kAction, chosenFile, folder);
}

std::vector<GameObject*> LoadLevelFile(const std::string& chosenFile, const std::string& folder) {
    const std::string problem = NameProblem(chosenFile);
    if (!problem.empty()) {
        std::printf("Load Level XML \"%s\" refused: %s; nothing loaded\n", EchoLine(chosenFile).c_str(),
                    problem.c_str());
        return {};
    }
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) {
        std::printf("Load Level XML \"%s\": there is no object factory\n", EchoLine(chosenFile).c_str());
        return {};
    }
    return factory->LoadLevel(chosenFile, folder);
}

std::vector<std::string> ListLevelFiles(const std::string& folder) {
    std::vector<std::string> names;
    ListXmlFiles(folder, names);
    // Only data-folder files have user's copies; a level saved by an
    // installed game exists nowhere else.
    const std::string userFolder = platform::UserDataFolder();
    std::error_code error;
    const bool dataFolder = folder == kDataFolder || folder + "/" == kDataFolder;
    if (dataFolder && !userFolder.empty() && std::filesystem::is_directory(userFolder, error)) {
        ListXmlFiles(userFolder, names);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    return names;
}

}  // namespace TovaskEngine
