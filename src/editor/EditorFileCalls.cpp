/*
 * Passes each editor file request to its callback in EditorFileCalls, or, when that callback is
 * empty, prints one not-available line and reports failure instead.
 */
#include "editor/EditorFileCalls.h"

#include <cstdio>

namespace TovaskEngine {

namespace {

// Flushes so the line appears at once, and returns false so an unset call counts as not done and
// its dialog stays open.
bool Unavailable(const char* what) {
    std::printf("%s is not available\n", what);
    std::fflush(stdout);
    return false;
}

}  // namespace

bool EditorFileCalls::SaveLevelAs(const std::string& typedName) const {
    return saveLevelAs ? saveLevelAs(typedName) : Unavailable("Saving a level");
}

bool EditorFileCalls::SaveExisting(const std::string& fileName) const {
    return saveExisting ? saveExisting(fileName) : Unavailable("Saving over a level file");
}

bool EditorFileCalls::LoadLevel(const std::string& fileName) const {
    return loadLevel ? loadLevel(fileName) : Unavailable("Loading a level");
}

// With no callback the result is an empty list, since there is no bool to report the failure.
std::vector<std::string> EditorFileCalls::ListLevelFiles() const {
    if (listLevelFiles) return listLevelFiles();
    Unavailable("Listing the level files");
    return {};
}

bool EditorFileCalls::SaveTextDump() const {
    return saveTextDump ? saveTextDump() : Unavailable("Saving the text object dump");
}

bool EditorFileCalls::LoadTextDump() const {
    return loadTextDump ? loadTextDump() : Unavailable("Loading the text object dump");
}

}  // namespace TovaskEngine
