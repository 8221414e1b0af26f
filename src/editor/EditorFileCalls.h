// The file operations the editor's menus and dialogs ask for: saving and
// loading levels under "../Assets/", listing the level files there, and the
// text object dump. The overlay only calls these; whoever builds the editor
// fills them in. Left empty, each call prints one line saying it is not
// available and does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace TovaskEngine {

struct EditorFileCalls {
    // Each returns whether it was done; a dialog closes only then. The names
    // are what the designer typed or chose, unchecked.
    std::function<bool(const std::string& typedName)> saveLevelAs;  // a new level file
    std::function<bool(const std::string& fileName)> saveExisting;  // over a listed level file
    std::function<bool(const std::string& fileName)> loadLevel;     // a listed level file
    // The level files the load and save dialogs offer.
    std::function<std::vector<std::string>()> listLevelFiles;
    // The text object dump "test.txt" (File > Save and File > Open).
    std::function<bool()> saveTextDump;
    std::function<bool()> loadTextDump;

    bool SaveLevelAs(const std::string& typedName) const;
    bool SaveExisting(const std::string& fileName) const;
    bool LoadLevel(const std::string& fileName) const;
    std::vector<std::string> ListLevelFiles() const;
    bool SaveTextDump() const;
    bool LoadTextDump() const;
};

}  // namespace TovaskEngine
